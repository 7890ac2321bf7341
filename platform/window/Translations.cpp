#include "platform/window/Translations.h"

#include "platform/core/Module.h"
#include "platform/core/RunSettings.h"
#include "platform/core/Translate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The language of the program's translation in use; empty for the texts as written.
QString& LoadedLanguage()
{
    static QString language;
    return language;
}

// "fr_FR.UTF-8@euro" is French in France: the encoding and the modifier name no language.
QString LocaleName(const std::string& code)
{
    QString name = QString::fromStdString(code.substr(0, code.find_first_of(".@")));
    return name.replace('-', '_');
}

bool IsEnglish(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || name == QLatin1String("en")
        || name.startsWith(QLatin1String("en_"));
}

// The file names tried for one language: as given, its language alone, then the language's
// usual country ("pt" is Brazilian, "zh" simplified Chinese).
QStringList Candidates(const QString& name)
{
    QStringList names { name, name.section('_', 0, 0) };
    const QLocale locale(names.back());
    if (locale.language() != QLocale::C)
        names << locale.name();
    names.removeDuplicates();
    return names;
}

std::shared_ptr<QTranslator> LoadFile(const QString& name, const std::string& directory, const std::string& prefix)
{
    auto translator = std::make_shared<QTranslator>();
    const QString file = QString::fromStdString(prefix) + '_' + name + Translations::kSuffix;
    if (!translator->load(file, QString::fromStdString(directory)))
        return nullptr;
    return translator;
}

// QTranslator drops a name's last "_PART" when it finds no file for it: the file tells which it took.
std::string LanguageOfFile(const QTranslator& translator, const std::string& prefix)
{
    const QString file = QFileInfo(translator.filePath()).completeBaseName();
    return file.mid(static_cast<qsizetype>(prefix.size()) + 1).toStdString();
}

// The C library's locales of a language, for the system's reasons: the country asked for, then
// the language's usual one, in UTF-8 as the program writes.
std::vector<std::string> SystemLocales(const QString& asked, const std::string& loaded)
{
    std::vector<std::string> names;
    for (const QString& name : { asked, QLocale(QString::fromStdString(loaded)).name() })
        names.push_back(name.toStdString() + ".UTF-8");
    return names;
}

void Use(std::shared_ptr<QTranslator> translator, const std::string& language)
{
    Translation::Install(
        [translator](const char* context, const char* text) {
            const QString translated = translator->translate(context, text);
            return translated.isEmpty() ? std::string(text) : translated.toStdString();
        },
        language);
}

}

std::optional<std::string> Translations::Load(
    const std::vector<std::string>& languages, const std::string& directory, const std::string& prefix)
{
    for (const std::string& code : languages) {
        const QString name = LocaleName(code);
        if (name.isEmpty())
            continue;
        if (IsEnglish(name)) {
            Unload();
            return "en";
        }
        for (const QString& candidate : Candidates(name)) {
            if (auto translator = LoadFile(candidate, directory, prefix)) {
                const std::string loaded = LanguageOfFile(*translator, prefix);
                Use(std::move(translator), loaded);
                Translation::UseSystemLocale(SystemLocales(name, loaded));
                LoadedLanguage() = QString::fromStdString(loaded);
                return loaded;
            }
        }
    }
    Unload();
    return std::nullopt;
}

void Translations::LoadForRun(const std::string& prefix, const MessageSink& notes)
{
    const RunSettings& settings = RunSettings::Current();
    if (!Load(settings.languages, GetProgramDirectory(), prefix) && settings.languageAsked)
        notes(prefix + ": no translation for '" + settings.languages.front() + "'; the texts stay English\n");
}

void Translations::InstallQtTranslation()
{
    static QTranslator qt;
    if (LoadedLanguage().isEmpty() || !QCoreApplication::instance())
        return;
    if (qt.load(QStringLiteral("qtbase_") + LoadedLanguage(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

void Translations::Unload()
{
    LoadedLanguage().clear();
    Translation::Install({});
    Translation::UseSystemLocale({});
}
