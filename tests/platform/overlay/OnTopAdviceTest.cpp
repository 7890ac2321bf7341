/*
 * Checks the advice given for keeping an overlay on top on each kind of desktop. The settings
 * folder is moved into a temporary directory first, so that the rule file written for KDE can be
 * read back. The other desktops are judged by the returned text alone.
 */
#include "platform/overlay/OnTopAdvice.h"
#include "platform/core/AppIdentity.h"
#include "tests/TempDirectory.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class OnTopAdviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The advice draws on this identity: the folder appears in the rule's path, and the
        // desktop file id in the KDE rule and the Sway command.
        AppIdentity::Set({ .name = "tool",
            .version = "1",
            .summary = "",
            .title = "Tool",
            .configFolder = "tool",
            .desktopFileId = "org.example.Tool" });
        // Must be set before the advice is asked for, or the rule would go to the real settings.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_directory.File("config")));
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    std::string Written(const std::string& name) const
    {
        // A file that cannot be opened gives an empty string, so the checks for its lines then
        // fail.
        std::ifstream file(m_directory.File("config/tool/" + name));
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempDirectory m_directory;
};

// KDE gets a rule to import, written beside the settings; the user's own rules stay untouched.
TEST_F(OnTopAdviceTest, KdeGetsARuleFileToImport)
{
    const std::string advice = OnTopAdvice(OverlayDesktop::KdeWayland, "Tool overlay");
    EXPECT_NE(advice.find("Import"), std::string::npos) << advice;
    EXPECT_NE(advice.find(m_directory.File("config/tool/overlay.kwinrule")), std::string::npos) << advice;
    const std::string rule = Written("overlay.kwinrule");
    // The newline pins the end of each value, so a longer title or number would not match.
    for (const char* line : { "above=true\n", "aboverule=2\n", "title=Tool overlay\n", "titlematch=1\n",
             "wmclass=org.example.Tool\n", "wmclassmatch=1\n" })
        EXPECT_NE(rule.find(line), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(m_directory.File("config/kwinrulesrc")));
}

TEST_F(OnTopAdviceTest, EachDesktopIsToldItsOwnWay)
{
    EXPECT_EQ(OnTopAdvice(OverlayDesktop::X11, "Tool overlay"), "");
    EXPECT_EQ(OnTopAdvice(OverlayDesktop::None, "Tool overlay"), "");
    EXPECT_NE(OnTopAdvice(OverlayDesktop::GnomeWayland, "Tool overlay").find("Always on Top"), std::string::npos);
    EXPECT_NE(OnTopAdvice(OverlayDesktop::SwayWayland, "Tool overlay")
                  .find("for_window [app_id=\"org.example.Tool\" title=\"^Tool overlay$\"]"),
        std::string::npos);
    // Only some advice is required here, not its wording.
    EXPECT_FALSE(OnTopAdvice(OverlayDesktop::OtherWayland, "Tool overlay").empty());
}

}
