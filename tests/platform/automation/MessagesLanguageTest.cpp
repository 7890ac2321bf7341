#include "tests/TempDirectory.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include <locale.h>

namespace {

using Variables = std::map<QString, QString>;

struct Said {
    int exitCode;
    std::string err;
};

// The program as a user starts it, in an environment that names no language, no display and
// no locales of its own but those given.
Said RunGradix(const QStringList& arguments, const Variables& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY", "LOCPATH" })
        environment.remove(name);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(GRADIX_BINARY_DIR "/gradix", arguments);
    process.waitForFinished(60000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardError().toStdString() };
}

struct BadCommandLine {
    std::string name;
    QStringList arguments;
    Variables variables;
    std::string said;
};

void PrintTo(const BadCommandLine& row, std::ostream* stream) { *stream << row.name; }

class BadCommandLineTest : public testing::TestWithParam<BadCommandLine> { };

// The language is known before the options are read, so even their errors speak it.
TEST_P(BadCommandLineTest, SaysWhatIsWrongInTheRunsLanguage)
{
    const BadCommandLine& row = GetParam();
    const Said said = RunGradix(row.arguments, row.variables);
    EXPECT_EQ(said.exitCode, 2);
    EXPECT_EQ(said.err, row.said);
}

INSTANTIATE_TEST_SUITE_P(Runs, BadCommandLineTest,
    testing::Values(BadCommandLine { "LangBeforeTheBadOption", { "--lang", "de", "--frobnicate" }, {},
                        "gradix: unbekannte Option '--frobnicate'\n'gradix --help' zeigt weitere Informationen.\n" },
        BadCommandLine { "LangAfterTheBadOption", { "--frobnicate", "--lang=de" }, {},
            "gradix: unbekannte Option '--frobnicate'\n'gradix --help' zeigt weitere Informationen.\n" },
        BadCommandLine { "WindowRunInTheEnvironmentsLanguage", { "--zoom", "0" }, { { "LANG", "fr_FR.UTF-8" } },
            "gradix: valeur '0' invalide pour l'option '--zoom'\nEssayez 'gradix --help' pour plus d'informations.\n" },
        BadCommandLine { "LanguageListBeforeTheLocale", { "--screen", "1x1" },
            { { "LANGUAGE", "zh_CN:fr" }, { "LANG", "fr_FR.UTF-8" } },
            "gradix: 选项 '--screen' 的值 '1x1' 无效\n请尝试执行 'gradix --help' 以获取更多信息。\n" },
        BadCommandLine { "HeadlessWithLang", { "--headless", "--lang", "it", "--snapshot" }, {},
            "gradix: l'opzione '--snapshot' richiede un argomento\nProva 'gradix --help' per maggiori "
            "informazioni.\n" },
        BadCommandLine { "HeadlessStaysEnglish", { "--headless", "--zoom", "0" },
            { { "LANGUAGE", "fr" }, { "LANG", "de_DE.UTF-8" } },
            "gradix: invalid value '0' for option '--zoom'\nTry 'gradix --help' for more information.\n" },
        BadCommandLine { "HeadlessOnlyOptionsInAWindowRun", { "--trace", "t.txt" }, { { "LANG", "pt_BR.UTF-8" } },
            "gradix: --snapshot, --trace e --sound-log exigem --headless\n"
            "Experimente 'gradix --help' para mais informações.\n" }),
    [](const testing::TestParamInfo<BadCommandLine>& info) { return info.param.name; });

// A save that fails says why on standard error: the registry file's folder is a regular file.
class FailedSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(m_directory.File("plain")) << "not a folder\n";
        std::ofstream(m_directory.File("script.txt")) << "command 32778\ndialog set 1011 20\ndialog ok\n";
    }

    Said RunSaving(QStringList options, const Variables& variables) const
    {
        options << "--headless"
                << "--registry" << QString::fromStdString(Registry()) << "--script"
                << QString::fromStdString(m_directory.File("script.txt"));
        return RunGradix(options, variables);
    }

    // Locales made here, where the system may have none; empty when they cannot be made.
    std::string MakeLocales() const
    {
        const std::string folder = m_directory.File("locales");
        const std::string make = "mkdir -p '" + folder + "' && localedef -i fr_FR -f UTF-8 '" + folder
            + "/fr_FR.UTF-8' >/dev/null 2>&1 && localedef -i de_DE -f UTF-8 '" + folder
            + "/de_DE.UTF-8' >/dev/null 2>&1";
        return std::system(make.c_str()) == 0 ? folder : std::string();
    }

    std::string Registry() const { return m_directory.File("plain") + "/registry.reg"; }
    std::string Folder() const { return m_directory.File("plain"); }

    TempDirectory m_directory;
};

// The C library's own words for the reason, from the locales in `folder`.
std::string ReasonIn(const std::string& folder, const char* locale, int error)
{
    ::setenv("LOCPATH", folder.c_str(), 1);
    const locale_t messages = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, locale, nullptr);
    ::unsetenv("LOCPATH");
    if (!messages)
        return {};
    const std::string reason = ::strerror_l(error, messages);
    ::freelocale(messages);
    return reason;
}

// Where the system has no locale for the language, the reason stays the system's English.
TEST_F(FailedSaveTest, SaysWhyInTheLanguageAsked)
{
    const Said said
        = RunSaving({ "--lang", "fr" }, { { "LOCPATH", QString::fromStdString(m_directory.File("none")) } });
    EXPECT_EQ(said.exitCode, 0);
    EXPECT_EQ(said.err,
        "gradix: impossible d'enregistrer " + Registry() + " : créer le dossier " + Folder() + " : Not a directory\n");
}

TEST_F(FailedSaveTest, TakesTheReasonInTheLanguageWhereTheSystemHasIt)
{
    const std::string locales = MakeLocales();
    if (locales.empty())
        GTEST_SKIP() << "localedef cannot make fr_FR.UTF-8 and de_DE.UTF-8 here";
    const std::string reason = ReasonIn(locales, "fr_FR.UTF-8", ENOTDIR);
    if (reason.empty() || reason == "Not a directory")
        GTEST_SKIP() << "the C library has no French words for its reasons here (libc-l10n)";

    const Said said = RunSaving({ "--lang", "fr" }, { { "LOCPATH", QString::fromStdString(locales) } });
    EXPECT_EQ(said.err,
        "gradix: impossible d'enregistrer " + Registry() + " : créer le dossier " + Folder() + " : " + reason + "\n");
}

// Qt sets the C library's locale from the environment, which would make its reasons German:
// a headless run without --lang says every word in English all the same.
TEST_F(FailedSaveTest, HeadlessRunsWithoutLangSayItInEnglish)
{
    const std::string locales = MakeLocales();
    if (locales.empty())
        GTEST_SKIP() << "localedef cannot make fr_FR.UTF-8 and de_DE.UTF-8 here";
    const Said said = RunSaving(
        {}, { { "LOCPATH", QString::fromStdString(locales) }, { "LC_ALL", "de_DE.UTF-8" }, { "LANGUAGE", "fr" } });
    EXPECT_EQ(said.exitCode, 0);
    EXPECT_EQ(
        said.err, "gradix: cannot save " + Registry() + ": making its folder " + Folder() + ": Not a directory\n");
}

}
