/*
 * Starts the program on emulated screens of several widths and checks the geometry of the command
 * bar's buttons. Each case starts the program in SetUp, so the test body only reads widgets
 * already laid out. Positions are compared in the device screen's coordinates, while sizes are
 * compared with each button's own size hint.
 */
#include "platform/window/DeviceScreen.h"
#include "tests/ShellFixture.h"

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

void PrintTo(const WidthCase& row, std::ostream* out) { *out << row.name; }

class CommandBarWidth : public ShellFixture, public testing::WithParamInterface<WidthCase> {
protected:
    void SetUp() override
    {
        StartProgram(GetParam().width, GetParam().height);
        // Handles the events still queued after the start, so pending layout is done before widths
        // are read.
        QApplication::processEvents();
    }

    // The bar's items, Options first, from left to right.
    static std::vector<QToolButton*> Items()
    {
        auto items = DeviceScreen::Instance()->findChildren<QToolButton*>();
        std::vector<QToolButton*> sorted(items.begin(), items.end());
        // Mapping each button's top-left corner to the screen makes the order independent of the
        // parent it sits in.
        std::sort(sorted.begin(), sorted.end(), [](const QToolButton* a, const QToolButton* b) {
            return a->mapTo(DeviceScreen::Instance(), QPoint()).x() < b->mapTo(DeviceScreen::Instance(), QPoint()).x();
        });
        return sorted;
    }
};

// However narrow the screen, Options keeps its whole label and every tool its 16 x 16 image;
// what the bar cannot hold falls off its right end.
TEST_P(CommandBarWidth, KeepsOptionsWholeAndTheToolsAtTheirSize)
{
    const std::vector<QToolButton*> items = Items();
    // Seven buttons: Options and six tools. As an assertion it also stops the test before front()
    // could meet an empty list.
    ASSERT_EQ(items.size(), 1u + kToolButtons);

    const QToolButton& options = *items.front();
    EXPECT_EQ(options.text(), "Options");
    EXPECT_EQ(options.width(), options.sizeHint().width());
    EXPECT_LE(options.mapTo(DeviceScreen::Instance(), QPoint(options.width(), 0)).x(), GetParam().width);
    EXPECT_LE(QFontMetrics(options.font()).horizontalAdvance(options.text()), options.width());

    // Starts at 1 to pass over Options; a tool's position is left unchecked, as it may lie beyond
    // the right edge.
    for (size_t i = 1; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->iconSize(), kToolImage) << "tool " << i;
        EXPECT_EQ(items[i]->width(), items[i]->sizeHint().width()) << "tool " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CommandBarWidth,
    testing::Values(WidthCase { "Usual240x320", 240, 320 }, WidthCase { "Narrow201x333", 201, 333 },
        WidthCase { "Narrow120x320", 120, 320 }, WidthCase { "Narrowest64x64", 64, 64 }),
    [](const auto& info) { return std::string(info.param.name); });

}
