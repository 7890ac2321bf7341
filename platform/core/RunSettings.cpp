#include "platform/core/RunSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

constexpr auto kScaleFactor = "QT_SCALE_FACTOR";
constexpr auto kTestMillimetres = "TEST_DISPLAY_MM";

std::optional<std::string_view> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

double ScaleFactor()
{
    const std::optional<std::string_view> text = Variable(kScaleFactor);
    double zoom = 0.0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), zoom).ec != std::errc())
        return 1.0;
    return std::isfinite(zoom) && zoom > 0.0 ? zoom : 1.0;
}

std::optional<MillimetreSize> TestMillimetres(std::ostream& warnings)
{
    const std::optional<std::string_view> text = Variable(kTestMillimetres);
    if (!text)
        return std::nullopt;
    const std::optional<MillimetreSize> size = ParseMillimetreSize(*text);
    if (!size)
        warnings << kTestMillimetres << "='" << *text << "' is no size WxH in millimetres; ignored\n";
    return size;
}

RunSettings& Stored()
{
    static RunSettings settings;
    return settings;
}

std::optional<std::string> Text(const std::optional<std::string_view>& value)
{
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

bool IsNonEmpty(const std::optional<std::string_view>& text) { return text && !text->empty(); }

}

RunSettings RunSettings::FromEnvironment(std::ostream& warnings)
{
    RunSettings settings;
    settings.zoom = ScaleFactor();
    settings.displayMillimetres = TestMillimetres(warnings);
    settings.home = Text(Variable("HOME"));
    settings.configHome = Text(Variable("XDG_CONFIG_HOME"));
    return settings;
}

bool RunSettings::EnvironmentHasDisplay()
{
    return IsNonEmpty(Variable("DISPLAY")) || IsNonEmpty(Variable("WAYLAND_DISPLAY"));
}

void RunSettings::Set(RunSettings settings) { Stored() = std::move(settings); }

const RunSettings& RunSettings::Current() { return Stored(); }
