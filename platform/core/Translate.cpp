/*
 * Puts the program's texts and the C library's error reasons into the run's language, by two
 * independent routes. Install stores a translator and its language code, and Tr hands each text to
 * that translator. UseSystemLocale picks a C library locale, which SystemReason uses for error
 * numbers. Setting one route leaves the other as it was.
 */
#include "platform/core/Translate.h"

#include <cstring>
#include <utility>

#include <locale.h>

namespace {

// Built at the first call, so Tr also works while other static objects are being initialised.
Translation::Lookup& Installed()
{
    static Translation::Lookup lookup;
    return lookup;
}

std::string& InstalledLanguage()
{
    static std::string language;
    return language;
}

// A locale for the C library's messages, English until the run's language is known.
class SystemLocale {
public:
    SystemLocale() = default;
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;
    ~SystemLocale() { Free(); }

    void Use(const std::vector<std::string>& names)
    {
        // The old locale goes first, so a later call whose names all fail ends in English, not in
        // the language before.
        Free();
        for (const std::string& name : names) {
            // The messages' words, and the character set they are converted to.
            m_locale = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name.c_str(), nullptr);
            if (m_locale)
                return;
        }
    }

    std::string Reason(int error)
    {
        if (!m_locale)
            m_locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
        return m_locale ? ::strerror_l(error, m_locale) : std::strerror(error);
    }

private:
    void Free()
    {
        if (m_locale)
            ::freelocale(m_locale);
        m_locale = nullptr;
    }

    locale_t m_locale { nullptr };
};

SystemLocale& UsedSystemLocale()
{
    static SystemLocale locale;
    return locale;
}

}

std::string Tr(const char* context, const char* text) { return Installed() ? Installed()(context, text) : text; }

// One pass, so that a value holding "%2" (a path may) is never filled in itself.
std::string FillIn(std::string text, std::initializer_list<std::string> values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A '%' at the very end sees '\0' here, which is no digit, so it is copied as it stands.
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // Only one digit counts: with two values "%12" gives the first value and then "2", while
        // "%3" stays in the text.
        if (text[at] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            filled += *(values.begin() + (number - 1));
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

void Translation::Install(Lookup lookup, std::string language)
{
    // The lookup is tested before the next line moves it away; afterwards its state would tell
    // nothing.
    InstalledLanguage() = lookup ? std::move(language) : std::string();
    Installed() = std::move(lookup);
}

const std::string& Translation::Language() { return InstalledLanguage(); }

std::string SystemReason(int error) { return UsedSystemLocale().Reason(error); }

void Translation::UseSystemLocale(const std::vector<std::string>& names) { UsedSystemLocale().Use(names); }
