#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A text the user reads, in the run's language: the translation of `text` in `context`, or
// `text` itself where there is none (English, and every run that asked for no language).
std::string Tr(const char* context, const char* text);

// `text` with each %1, %2... replaced by the values in turn, so a translation may reorder them.
std::string FillIn(std::string text, std::initializer_list<std::string> values);

// The system's reason for the error number, in the C library's words for the run's language
// where the system has that locale, else in English.
std::string SystemReason(int error);

// Marks a literal for the translation tools where it is stored before Tr sees it (a table,
// a constant); it stands for the literal itself.
#define TR_NOOP(context, text) text

namespace Translation {

// The translator the platform's loader installs, with the code of its language ("de", "pt_BR");
// empty, texts stay as written.
using Lookup = std::function<std::string(const char* context, const char* text)>;
void Install(Lookup lookup, std::string language = {});

// The code of the language installed; empty while the texts stay as written.
const std::string& Language();

// The C library's locales tried, in turn, for SystemReason ("de_DE.UTF-8"); empty, or none the
// system has, keeps its reasons English.
void UseSystemLocale(const std::vector<std::string>& names);

}
