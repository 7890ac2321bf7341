#include "platform/core/DisplayFacts.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Named(const std::string& identity, int first, int second)
{
    return identity + "|" + std::to_string(first) + "x" + std::to_string(second);
}

}

std::string DisplayFacts::RecordName() const
{
    return Named(identity, std::min(pixelWidth, pixelHeight), std::max(pixelWidth, pixelHeight));
}

std::string DisplayFacts::TurnedRecordName() const
{
    return Named(identity, std::max(pixelWidth, pixelHeight), std::min(pixelWidth, pixelHeight));
}

double DisplayFacts::DiagonalPixels() const { return std::hypot(double(pixelWidth), double(pixelHeight)); }

std::optional<double> DisplayFacts::DiagonalInches() const
{
    if (!reportedPitch)
        return std::nullopt;
    return DiagonalPixels() * *reportedPitch / kMmPerInch;
}
