/*
 * Checks that an open dialog follows a DeviceScreen that changes size. OpenOn opens a dialog in
 * the way a row asks for and returns its geometry with a picture of the screen. The main test does
 * this once at 480x640 for reference, then opens at 240x320, resizes, and expects the same result.
 * Qt events are processed after each change, before anything is measured.
 */
#include "tests/platform/dialogs/DialogTestDialog.h"

#include "platform/dialogs/DialogWidget.h"
#include "platform/window/DeviceScreen.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

struct OpenDialogCase {
    std::string name;
    BOOL fullScreen;
    bool centred;
};

void PrintTo(const OpenDialogCase& row, std::ostream* stream) { *stream << row.name; }

class DialogResizeTest : public testing::TestWithParam<OpenDialogCase> { };

struct Shown {
    QRect geometry;
    QImage picture;
};

Shown OpenOn(DeviceScreen& screen, TestDialog& dialog, const OpenDialogCase& row)
{
    dialog.m_bFullScreen = row.fullScreen;
    EXPECT_TRUE(dialog.Create());
    if (row.centred)
        dialog.CenterWindow();
    QApplication::processEvents();
    return { dialog.Window()->geometry(), screen.Snapshot() };
}

// An open dialog follows the screen to where a dialog opened at the new size stands.
TEST_P(DialogResizeTest, SitsAsIfOpenedAtTheNewSize)
{
    const OpenDialogCase& row = GetParam();
    MessageRecorder messages;
    // Holds plain values, so it can still be compared after the reference screen and dialog are
    // gone.
    Shown started;
    {
        // The inner block destroys this screen and its dialog before the second pair is created,
        // so the two never exist together.
        DeviceScreen screen(480, 640);
        screen.show();
        TestDialog dialog;
        started = OpenOn(screen, dialog, row);
    }
    DeviceScreen screen(240, 320);
    screen.show();
    TestDialog dialog;
    OpenOn(screen, dialog, row);
    screen.resize(480, 640);
    QApplication::processEvents();
    EXPECT_EQ(dialog.Window()->geometry(), started.geometry);
    // Catches what the outer geometry cannot show, such as controls left at their old places
    // inside the dialog.
    EXPECT_EQ(screen.Snapshot(), started.picture);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogResizeTest,
    testing::Values(OpenDialogCase { "FullScreen", TRUE, false }, OpenDialogCase { "Framed", FALSE, false },
        OpenDialogCase { "FramedAndCentred", FALSE, true }),
    [](const testing::TestParamInfo<OpenDialogCase>& info) { return info.param.name; });

// The screen must not call on a dialog that is gone.
TEST(DialogResizeTest, AGoneDialogNoLongerFollows)
{
    MessageRecorder messages;
    DeviceScreen screen(240, 320);
    screen.show();
    {
        TestDialog dialog;
        ASSERT_TRUE(dialog.Create());
    }
    screen.resize(480, 640);
    QApplication::processEvents();
    // Getting here without a crash is the main point; the size confirms that the resize really
    // took place.
    EXPECT_EQ(screen.size(), QSize(480, 640));
}

}
