// Where the registry file lives without --registry, for the account running the tests and for
// a user the password database does not know, with XDG_CONFIG_HOME and HOME set in every way
// that matters. Each row runs in a child process of its own, which takes that user's id.
#include "platform/registry/Registry.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/RunSettings.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/RegistrySave.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// No account on a usual system has this id.
constexpr uid_t kUnlistedUser = 4242;
constexpr int kCannotBecomeUser = 3;
// In a row's path: the account's home folder from the password database, and the test's folder.
constexpr std::string_view kAccountHome = "~";
constexpr std::string_view kTestFolder = "TEST";

enum class User { Own, Unlisted };

struct HomeRow {
    const char* name;
    User user;
    const char* configHome; // null: unset
    const char* home; // null: unset
    const char* expected; // empty: no folder, said on stderr
};

void PrintTo(const HomeRow& row, std::ostream* out) { *out << row.name; }

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class RegistryHomeTest : public testing::TestWithParam<HomeRow> {
protected:
    void SetUp() override
    {
        fs::permissions(m_directory.Path(), fs::perms(0755));
        if (GetParam().user == User::Unlisted && ::getpwuid(kUnlistedUser))
            GTEST_SKIP() << "user " << kUnlistedUser << " has an entry in the password database here";
    }

    // "~" and "TEST" in a row stand for the account's home folder and the test's folder.
    std::string Expanded(std::string_view text) const
    {
        std::string path(text);
        if (path.starts_with(kAccountHome)) {
            const passwd* user = ::getpwuid(::getuid());
            path.replace(0, kAccountHome.size(), user ? user->pw_dir : "");
        }
        if (path.starts_with(kTestFolder))
            path.replace(0, kTestFolder.size(), m_directory.Path().string());
        return path;
    }

    // In a child as the row's user: the registry's path, then a load and two saves where there
    // is none; what they said on stderr goes to "stderr".
    int RunRow()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(RowInChild());
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Both files are opened before the user changes, who may not write in the test's folder.
    int RowInChild()
    {
        const int notices = ::open(m_directory.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(notices, STDERR_FILENO);
        std::FILE* pathFile = std::fopen(m_directory.File("path").c_str(), "w");
        SetEnvironment("XDG_CONFIG_HOME", GetParam().configHome);
        SetEnvironment("HOME", GetParam().home);
        RunSettings::Set(RunSettings::FromEnvironment(WriteToStandardError));
        if (!pathFile || (GetParam().user == User::Unlisted && ::setuid(kUnlistedUser) != 0))
            return kCannotBecomeUser;
        AppIdentity identity;
        identity.name = "gradix";
        identity.configFolder = "gradix";
        AppIdentity::Set(identity);
        const std::string path = RegistryFilePath();
        std::fputs(path.c_str(), pathFile);
        std::fclose(pathFile);
        if (!path.empty())
            return 0;
        HKEY key = nullptr;
        const bool loaded = RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS;
        const bool saved = SaveScreenSizeBytes({ 1 }) == ERROR_SUCCESS || SaveScreenSizeBytes({ 2 }) == ERROR_SUCCESS;
        return loaded || saved ? 1 : 0;
    }

    void SetEnvironment(const char* name, const char* value) const
    {
        if (!value)
            ::unsetenv(name);
        else
            ::setenv(name, Expanded(value).c_str(), 1);
    }

    TempDirectory m_directory;
};

TEST_P(RegistryHomeTest, FindsTheFolderOrSaysWhyThereIsNone)
{
    const bool rootFolderBefore = fs::exists("/.config");
    const int outcome = RunRow();
    if (outcome == kCannotBecomeUser)
        GTEST_SKIP() << "cannot become user " << kUnlistedUser << " here (not root)";
    const std::string notice = ReadText(m_directory.File("stderr"));
    ASSERT_EQ(outcome, 0) << "a load or save succeeded without a registry file: " << notice;

    const std::string expected = Expanded(GetParam().expected);
    EXPECT_EQ(ReadText(m_directory.File("path")), expected);
    if (!expected.empty()) {
        EXPECT_EQ(notice, "");
        return;
    }
    EXPECT_EQ(notice.find("gradix: no folder to keep the settings in: "), 0u) << notice;
    EXPECT_NE(notice.find("user " + std::to_string(kUnlistedUser)), std::string::npos) << notice;
    EXPECT_NE(notice.find("--registry FILE"), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), notice.size() - 1) << "said once for a load and two saves: " << notice;
    EXPECT_EQ(fs::exists("/.config"), rootFolderBefore) << "a folder was made at the root of the file system";
}

INSTANTIATE_TEST_SUITE_P(Environment, RegistryHomeTest,
    testing::Values(HomeRow { "ConfigHomeSet", User::Own, "/config", "/home/someone", "/config/gradix/registry.reg" },
        HomeRow { "ConfigHomeUnset", User::Own, nullptr, "/home/someone", "~/.config/gradix/registry.reg" },
        HomeRow { "ConfigHomeEmpty", User::Own, "", "/home/someone", "~/.config/gradix/registry.reg" },
        HomeRow { "ConfigHomeRelative", User::Own, "relative", "/home/someone", "~/.config/gradix/registry.reg" },
        HomeRow { "HomeRelative", User::Own, nullptr, "relative/home", "~/.config/gradix/registry.reg" },
        HomeRow { "HomeEmpty", User::Own, nullptr, "", "~/.config/gradix/registry.reg" },
        HomeRow { "HomeRelativeConfigHomeSet", User::Own, "/config", ".", "/config/gradix/registry.reg" },
        HomeRow { "AccountHomeBeforeHome", User::Own, nullptr, "TEST", "~/.config/gradix/registry.reg" },
        HomeRow { "UnlistedConfigHomeSet", User::Unlisted, "/config", nullptr, "/config/gradix/registry.reg" },
        HomeRow { "UnlistedHomeSet", User::Unlisted, nullptr, "TEST", "TEST/.config/gradix/registry.reg" },
        HomeRow { "UnlistedHomeUnset", User::Unlisted, nullptr, nullptr, "" },
        HomeRow { "UnlistedHomeEmpty", User::Unlisted, nullptr, "", "" },
        HomeRow { "UnlistedHomeRelative", User::Unlisted, nullptr, "relative/home", "" },
        HomeRow { "UnlistedHomeTheRoot", User::Unlisted, "relative", "/", "" },
        HomeRow { "UnlistedHomeMissing", User::Unlisted, nullptr, "TEST/missing", "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
