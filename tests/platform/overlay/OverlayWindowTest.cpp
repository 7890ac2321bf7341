#include "platform/overlay/OverlayWindow.h"
#include "platform/gdi/CDC.h"
#include "platform/overlay/QuarterTurn.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Press {
    std::size_t pane;
    CPoint point;
    OverlayButton button;
};

// A strip of 40 x 100 with one black line across it at row 10, and beside it a clear pane of
// 60 x 100 whose input is the half disc of radius 50 centred on its left edge.
class RecordingClient : public OverlayClient {
public:
    void DrawPane(std::size_t pane, CDC& dc) override
    {
        if (pane != 0)
            return;
        dc.MoveTo(0, 10);
        dc.LineTo(40, 10);
    }
    bool OnPanePress(std::size_t pane, CPoint point, OverlayButton button) override
    {
        presses.push_back({ pane, point, button });
        return false;
    }
    void OnPaneDrag(std::size_t, CPoint) override { }
    void OnOverlayKey(UINT) override { }
    void OnOverlayDisplayChanged() override { }
    void OnOverlayClosed() override { ++closings; }

    std::vector<Press> presses;
    int closings { 0 };
};

const std::vector<OverlayPane> kPanes {
    { { 0, 0, 40, 100 } },
    { { 40, 0, 100, 100 }, PaneInput::LeftHalfDisc, PaneBackground::Clear },
};

QWidget* OverlayWidgetTitled(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

class OverlayWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.SetPanes(kPanes);
        window.Show();
        widget = OverlayWidgetTitled("test overlay");
        ASSERT_NE(widget, nullptr);
    }

    std::optional<Press> PressAt(QPoint shown, Qt::MouseButton button = Qt::LeftButton)
    {
        client.presses.clear();
        QTest::mousePress(widget, button, {}, shown);
        QTest::mouseRelease(widget, button, {}, shown);
        if (client.presses.empty())
            return std::nullopt;
        return client.presses.front();
    }

    RecordingClient client;
    OverlayWindow window { client, "test overlay" };
    QWidget* widget { nullptr };
};

TEST_F(OverlayWindowTest, DrawingIsOpaqueTheStripVeiledAndTheRestClear)
{
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(100, 100));
    EXPECT_EQ(picture.pixel(5, 10), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(5, 50)), 84);
    EXPECT_EQ(qAlpha(picture.pixel(70, 50)), 0);
    EXPECT_TRUE(window.SeeThrough());
}

// The black line keeps a one-pixel opaque white edge above and below it, so it reads over a dark
// window; a pixel further off is the veil again.
TEST_F(OverlayWindowTest, DarkInkKeepsAThinWhiteEdge)
{
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(5, 9), qRgba(255, 255, 255, 255));
    EXPECT_EQ(picture.pixel(5, 11), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(picture.pixel(5, 8)), 84);
    EXPECT_EQ(qAlpha(picture.pixel(5, 12)), 84);
}

struct TurnCase {
    std::string name;
    int turns;
    QPoint shown;
    std::optional<std::size_t> pane;
    CPoint point;
};

void PrintTo(const TurnCase& row, std::ostream* stream) { *stream << row.name; }

class OverlayTurnTest : public OverlayWindowTest, public testing::WithParamInterface<TurnCase> { };

// After each quarter turn a press lands on the pane under it, in that pane's upright coordinates;
// beyond the disc it is nobody's.
TEST_P(OverlayTurnTest, PressReachesThePaneUprightUnderIt)
{
    const TurnCase& row = GetParam();
    for (int i = 0; i < row.turns; ++i)
        window.Turn();
    EXPECT_EQ(window.QuarterTurns(), row.turns);
    const auto press = PressAt(row.shown);
    ASSERT_EQ(press.has_value(), row.pane.has_value());
    if (!press)
        return;
    EXPECT_EQ(press->pane, *row.pane);
    EXPECT_EQ(press->point.x, row.point.x);
    EXPECT_EQ(press->point.y, row.point.y);
}

INSTANTIATE_TEST_SUITE_P(Turns, OverlayTurnTest,
    testing::Values(TurnCase { "UprightStrip", 0, { 3, 7 }, 0, { 3, 7 } },
        TurnCase { "UprightDisc", 0, { 50, 50 }, 1, { 10, 50 } },
        TurnCase { "UprightBeyondTheDisc", 0, { 95, 2 }, std::nullopt, {} },
        TurnCase { "QuarterStrip", 1, { 92, 3 }, 0, { 3, 7 } }, TurnCase { "HalfStrip", 2, { 96, 92 }, 0, { 3, 7 } },
        TurnCase { "ThreeQuartersStrip", 3, { 7, 96 }, 0, { 3, 7 } },
        TurnCase { "ThreeQuartersBeyondTheDisc", 3, { 2, 4 }, std::nullopt, {} }),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(OverlayWindowTest, RightPressIsReportedAndCloseTellsTheClient)
{
    const auto press = PressAt({ 3, 7 }, Qt::RightButton);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->button, OverlayButton::Right);
    window.Close();
    EXPECT_EQ(client.closings, 1);
}

// Each pixel lands where the turned picture shows it, and four turns bring it home.
TEST(QuarterTurnTest, TurnsPixelsExactly)
{
    const QSize upright(40, 100);
    const QRegion pixel(QRect(3, 7, 1, 1));
    EXPECT_EQ(TurnRegion(pixel, 0, upright), QRegion(QRect(3, 7, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 1, upright), QRegion(QRect(92, 3, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 2, upright), QRegion(QRect(36, 92, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 3, upright), QRegion(QRect(7, 36, 1, 1)));
    QImage image(upright, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 7, qRgb(0, 0, 0));
    EXPECT_EQ(image.transformed(QuarterTurn(1, upright)).pixel(92, 3), qRgb(0, 0, 0));
}

}
