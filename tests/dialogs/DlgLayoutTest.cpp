/*
 * Opens the about, screen size and configure dialogs on emulated screens of several sizes and
 * checks how their controls are laid out. Each row supplies a factory and a screen size; the body
 * sets up the screen, builds and creates the dialog on it, asks DialogProbe for faults and saves a
 * picture.
 */
#include "dialogs/CAboutDlg.h"
#include "dialogs/CConfigureDlg.h"
#include "dialogs/CScreenSizeDlg.h"
#include "platform/automation/DialogProbe.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/EmulatedScreen.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <QImage>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

struct LayoutCase {
    std::string name;
    // A factory and not a dialog, because rows are built during static initialisation, before any
    // registry or screen of a test exists, and must be copyable.
    std::function<std::unique_ptr<CDialog>()> make;
    int width;
    int height;
    // Compared for equality, so a row that expects false also fails once the client area fits.
    bool wholeClientInView;
};

void PrintTo(const LayoutCase& row, std::ostream* stream) { *stream << row.name; }

class DlgLayoutTest : public testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override
    {
        // Answers OK to any message box a dialog raises, so none waits for a user.
        SetMessageBoxHandler([](const std::string&) { return IDOK; });
    }
    void TearDown() override { SetMessageBoxHandler({}); }

    TemporaryRegistry m_registry;
};

// Every dialog shows all of its controls, none cut off or on top of another, and a snapshot
// of each is left in the build tree to look at.
TEST_P(DlgLayoutTest, ShowsEveryControlWhole)
{
    const LayoutCase& row = GetParam();
    // Declared before the dialog so that it is destroyed after it.
    EmulatedScreen screen(row.width, row.height);
    auto dialog = row.make();
    ASSERT_TRUE(dialog->Create());

    EXPECT_THAT(DialogProbe::LayoutFaults(*dialog), testing::IsEmpty());
    EXPECT_EQ(DialogProbe::ShowsWholeClient(*dialog), row.wholeClientInView);

    const auto directory = std::filesystem::path(GRADIX_BINARY_DIR) / "dialog-snapshots";
    std::filesystem::create_directories(directory);
    // The row's name is the file name, so duplicate names would overwrite each other's picture.
    const QString file = QString::fromStdString((directory / (row.name + ".png")).string());
    EXPECT_TRUE(DeviceScreen::Instance()->Snapshot().save(file, "PNG"));
}

std::unique_ptr<CDialog> About() { return std::make_unique<CAboutDlg>(); }
std::unique_ptr<CDialog> ScreenSize() { return std::make_unique<CScreenSizeDlg>(); }
std::unique_ptr<CDialog> Configure() { return std::make_unique<CConfigureDlg>(); }

// Only the configure dialog is expected not to fit, at 320x240 and 241x241; even there its
// controls must show no layout faults.
INSTANTIATE_TEST_SUITE_P(Screens, DlgLayoutTest,
    testing::Values(LayoutCase { "About240x320", About, 240, 320, true },
        LayoutCase { "ScreenSize240x320", ScreenSize, 240, 320, true },
        LayoutCase { "Configure240x320", Configure, 240, 320, true },
        LayoutCase { "About480x640", About, 480, 640, true },
        LayoutCase { "ScreenSize480x640", ScreenSize, 480, 640, true },
        LayoutCase { "Configure480x640", Configure, 480, 640, true },
        LayoutCase { "About320x240", About, 320, 240, true },
        LayoutCase { "ScreenSize320x240", ScreenSize, 320, 240, true },
        LayoutCase { "Configure320x240", Configure, 320, 240, false },
        LayoutCase { "Configure241x241", Configure, 241, 241, false }),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}
