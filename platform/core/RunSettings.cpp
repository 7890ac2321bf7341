/*
 * Reads the run's settings from environment variables and holds the one record the run goes by.
 * FromEnvironment only builds a record; Current gives the defaults until Set stores one.
 * EnvironmentLanguages and EnvironmentHasDisplay read the environment anew on each call and ignore
 * the stored record.
 */
#include "platform/core/RunSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

constexpr auto kScaleFactor = "QT_SCALE_FACTOR";
constexpr auto kTestMillimetres = "TEST_DISPLAY_MM";

// The view points into the environment itself, so whatever must outlast a change of the variable
// has to be copied, as Text does.
std::optional<std::string_view> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

double ScaleFactor()
{
    const std::optional<std::string_view> text = Variable(kScaleFactor);
    double zoom = 0.0;
    // Only the error code is checked, so a number followed by other characters still counts:
    // "1.5x" gives 1.5.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), zoom).ec != std::errc())
        return 1.0;
    return std::isfinite(zoom) && zoom > 0.0 ? zoom : 1.0;
}

std::optional<MillimetreSize> TestMillimetres(const MessageSink& warnings)
{
    const std::optional<std::string_view> text = Variable(kTestMillimetres);
    if (!text)
        return std::nullopt;
    const std::optional<MillimetreSize> size = ParseMillimetreSize(*text);
    if (!size)
        warnings(
            std::string(kTestMillimetres) + "='" + std::string(*text) + "' is no size WxH in millimetres; ignored\n");
    return size;
}

// Built on first use, so it is ready even for a call made during static initialisation. Set
// assigns to this same object, so a reference from Current shows the new values.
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

std::vector<std::string> ColonList(std::string_view text)
{
    std::vector<std::string> items;
    // Empty items are dropped: "de::fr" gives "de" and "fr". At the last item find returns npos,
    // min turns that into the text's size, and the next start lies past it, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(':', start), text.size());
        if (end > start)
            items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// gettext's rules: the messages' locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; LANGUAGE's list goes before it, except where that locale is C (plain English).
std::vector<std::string> Languages()
{
    std::string_view locale;
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (const auto value = Variable(name); IsNonEmpty(value)) {
            locale = *value;
            break;
        }
    }
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return { "C" };
    const std::optional<std::string_view> list = Variable("LANGUAGE");
    // Without a locale LANGUAGE is ignored, and the result is an empty list.
    if (IsNonEmpty(list) && !locale.empty())
        return ColonList(*list);
    return locale.empty() ? std::vector<std::string> {} : std::vector<std::string> { std::string(locale) };
}

}

RunSettings RunSettings::FromEnvironment(const MessageSink& warnings)
{
    RunSettings settings;
    settings.zoom = ScaleFactor();
    settings.displayMillimetres = TestMillimetres(warnings);
    settings.home = Text(Variable("HOME"));
    settings.configHome = Text(Variable("XDG_CONFIG_HOME"));
    settings.languages = Languages();
    return settings;
}

std::vector<std::string> RunSettings::EnvironmentLanguages() { return Languages(); }

bool RunSettings::EnvironmentHasDisplay()
{
    return IsNonEmpty(Variable("DISPLAY")) || IsNonEmpty(Variable("WAYLAND_DISPLAY"));
}

void RunSettings::Set(RunSettings settings) { Stored() = std::move(settings); }

const RunSettings& RunSettings::Current() { return Stored(); }
