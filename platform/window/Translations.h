#pragma once

#include "platform/core/MessageSink.h"

#include <optional>
#include <string>
#include <vector>

namespace Translations {

// The file name a language's translation has in the program's folder: PREFIX_CODE.qm.
constexpr const char* kSuffix = ".qm";

// Loads, from `directory`, the translation `prefix`_CODE.qm of the first of `languages` (most
// wanted first; "de", "pt_BR", "fr_FR.UTF-8@euro") that names English or has one, and makes Tr
// use it. Returns the code of the file loaded, "en" for English, nullopt when none was found
// (the texts stay English).
std::optional<std::string> Load(
    const std::vector<std::string>& languages, const std::string& directory, const std::string& prefix);

// The run's language from its settings, from the program's folder: a language asked with
// --lang that has no translation gets a one-line note on `notes`, and the texts stay English.
void LoadForRun(const std::string& prefix, const MessageSink& notes);

// Qt's own texts (the file dialog's) in the language loaded last, where the system has Qt's
// translations; needs the application object, so it comes after the session starts.
void InstallQtTranslation();

// Back to the texts as written.
void Unload();

}
