#include "platform/core/Translate.h"

#include <utility>

namespace {

Translation::Lookup& Installed()
{
    static Translation::Lookup lookup;
    return lookup;
}

}

std::string Tr(const char* context, const char* text) { return Installed() ? Installed()(context, text) : text; }

std::string FillIn(std::string text, std::initializer_list<std::string> values)
{
    int number = 1;
    for (const std::string& value : values) {
        const std::string marker = "%" + std::to_string(number++);
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
            text.replace(at, marker.size(), value);
    }
    return text;
}

void Translation::Install(Lookup lookup) { Installed() = std::move(lookup); }
