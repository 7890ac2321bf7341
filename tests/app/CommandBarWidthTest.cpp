/*
 * Runs the whole program once per screen size and measures the command bar's buttons as they were
 * laid out. Both fixtures start the program and let Qt handle its pending events before a test
 * reads the buttons through Items. The first suite sets no touch size and expects natural widths,
 * even past the screen's edge; the second sets one before the start and expects every tool to end
 * within the screen.
 */
#include "platform/window/DeviceScreen.h"
#include "platform/window/TouchTarget.h"
#include "tests/ShellFixture.h"
#include "tests/helpers/TouchSize.h"

#include <QApplication>
#include <QFontMetrics>
#include <QToolButton>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

constexpr QSize kToolImage(16, 16);
constexpr int kToolButtons = 6;

struct WidthCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by the argument's type; without it a failure would show the row's raw
// bytes.
void PrintTo(const WidthCase& row, std::ostream* out) { *out << row.name; }

// The bar's items, Options first, from left to right.
std::vector<QToolButton*> Items()
{
    // The search goes through all descendants and its order says nothing of position, hence the
    // sort. A tool button anywhere else on the device screen would be found too, and the tests'
    // count check would then fail.
    auto items = DeviceScreen::Instance()->findChildren<QToolButton*>();
    std::vector<QToolButton*> sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end(), [](const QToolButton* a, const QToolButton* b) {
        // x() alone is relative to each button's parent, so both are mapped to the device screen
        // to be comparable.
        return a->mapTo(DeviceScreen::Instance(), QPoint()).x() < b->mapTo(DeviceScreen::Instance(), QPoint()).x();
    });
    return sorted;
}

class CommandBarWidth : public ShellFixture, public testing::WithParamInterface<WidthCase> {
protected:
    void SetUp() override
    {
        StartProgram(GetParam().width, GetParam().height);
        // Qt posts layout requests as events, so widths read before this could be out of date.
        QApplication::processEvents();
    }
};

// However narrow the screen, Options keeps its whole label and every tool its 16 x 16 image;
// what the bar cannot hold falls off its right end.
TEST_P(CommandBarWidth, KeepsOptionsWholeAndTheToolsAtTheirSize)
{
    const std::vector<QToolButton*> items = Items();
    // Stops the test here on a wrong count, before front() is called on what might be an empty
    // list.
    ASSERT_EQ(items.size(), 1u + kToolButtons);

    const QToolButton& options = *items.front();
    EXPECT_EQ(options.text(), "Options");
    EXPECT_EQ(options.width(), options.sizeHint().width());
    EXPECT_LE(options.mapTo(DeviceScreen::Instance(), QPoint(options.width(), 0)).x(), GetParam().width);
    EXPECT_LE(QFontMetrics(options.font()).horizontalAdvance(options.text()), options.width());

    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->iconSize(), kToolImage) << "tool " << i;
        // Only the width is checked, not the place: on the 64-pixel screen six 16-pixel images
        // alone need 96 pixels, so some must lie past the edge.
        EXPECT_EQ(items[i]->width(), items[i]->sizeHint().width()) << "tool " << i;
    }
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, each name once.
INSTANTIATE_TEST_SUITE_P(Screens, CommandBarWidth,
    testing::Values(WidthCase { "Usual240x320", 240, 320 }, WidthCase { "Narrow201x333", 201, 333 },
        WidthCase { "Narrow120x320", 120, 320 }, WidthCase { "Narrowest64x64", 64, 64 }),
    [](const auto& info) { return std::string(info.param.name); });

struct FingerWidthCase {
    const char* name;
    double touchMm;
    int width;
};

void PrintTo(const FingerWidthCase& row, std::ostream* out) { *out << row.name; }

class FingerCommandBarWidth : public ShellFixture, public testing::WithParamInterface<FingerWidthCase> {
protected:
    void SetUp() override
    {
        // Comes before the start, so that the bar is built with this touch size.
        SetTouchSizeMm(GetParam().touchMm);
        StartProgram(GetParam().width, 2 * GetParam().width);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        // Done once the program has ended, so that the touch size does not change under it or
        // carry over to later tests.
        SetTouchSizeMm(std::nullopt);
    }
};

// Where a finger works the screen no control may fall off the bar: the tools share what
// Options leaves, as wide as each other, their pictures inside them, and the bar is as wide
// as the screen. Finger-sized tools that fit keep their size.
TEST_P(FingerCommandBarWidth, ShowsEveryControl)
{
    const std::vector<QToolButton*> items = Items();
    ASSERT_EQ(items.size(), 1u + kToolButtons);
    const QToolButton& options = *items.front();
    EXPECT_LE(QFontMetrics(options.font()).horizontalAdvance(options.text()), options.width());
    const int touch = TouchTargetPixels();
    // If Options took 60 pixels and a touch target 40, the sum would be 60 + 240 + 12 = 312: room
    // enough on 360, not on 240.
    const bool fits = options.sizeHint().width() + kToolButtons * touch + 12 <= GetParam().width;
    for (size_t i = 1; i < items.size(); ++i) {
        const QToolButton& tool = *items[i];
        EXPECT_LE(tool.mapTo(DeviceScreen::Instance(), QPoint(tool.width(), 0)).x(), GetParam().width) << "tool " << i;
        // Comparing each tool with the first proves them all equally wide, whatever that width is.
        EXPECT_EQ(tool.width(), items[1]->width()) << "tool " << i;
        EXPECT_LE(tool.iconSize().width(), tool.width()) << "tool " << i;
        if (fits) {
            EXPECT_GE(tool.width(), touch) << "tool " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FingerCommandBarWidth,
    testing::Values(FingerWidthCase { "SevenMillimetresOn360", 7.0, 360 },
        FingerWidthCase { "SevenMillimetresOn240", 7.0, 240 }, FingerWidthCase { "TwelveMillimetresOn240", 12.0, 240 },
        FingerWidthCase { "TwentyMillimetresOn360", 20.0, 360 }),
    [](const auto& info) { return std::string(info.param.name); });

}
