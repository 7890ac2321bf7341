#include "platform/overlay/OverlayWindow.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Palette.h"
#include "platform/overlay/QuarterTurn.h"
#include "platform/window/ScreenStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Press {
    std::size_t pane;
    CPoint point;
    OverlayButton button;
};

// A strip of 40 x 100 with one line across it at row 10 in the palette's ink (and a label at
// (2, 60) when given one), and beside it a clear pane of 60 x 100 whose input is the half disc of
// radius 50 centred on its left edge.
class RecordingClient : public OverlayClient {
public:
    void DrawPane(std::size_t pane, CDC& dc) override
    {
        if (pane != 0)
            return;
        dc.MoveTo(0, 10);
        dc.LineTo(40, 10);
        if (label.empty())
            return;
        CRect rect { 2, 60, 38, 90 };
        dc.DrawText(label, &rect, DT_SINGLELINE);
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
    std::string label;
};

const std::vector<OverlayPane> kPanes {
    { { 0, 0, 40, 100 } },
    { { 40, 0, 100, 100 }, PaneInput::LeftHalfDisc, PaneBackground::Clear },
};

// OverlayWindow's widget is looked up from outside by its title, so the title must be unique among
// the top-level widgets. Returns null if there is none.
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
    QImage Grab() const { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    void SetUp() override
    {
        // The panes are set before the window is shown, and the widget is looked up only after
        // that. Without a widget the test stops here, as each test that follows uses it.
        window.SetPanes(kPanes);
        window.Show();
        widget = OverlayWidgetTitled("test overlay");
        ASSERT_NE(widget, nullptr);
    }

    std::optional<Press> PressAt(QPoint shown, Qt::MouseButton button = Qt::LeftButton)
    {
        // Forgets earlier presses, so that an empty list means this one reached no pane.
        client.presses.clear();
        QTest::mousePress(widget, button, {}, shown);
        QTest::mouseRelease(widget, button, {}, shown);
        if (client.presses.empty())
            return std::nullopt;
        return client.presses.front();
    }

    // Declared before the window, which is constructed with it, and so destroyed after it.
    RecordingClient client;
    OverlayWindow window { client, "test overlay" };
    QWidget* widget { nullptr };
};

TEST_F(OverlayWindowTest, DrawingIsOpaqueTheStripVeiledAndTheRestClear)
{
    // The picture is converted so that each pixel can be read with its own alpha.
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(100, 100));
    EXPECT_EQ(picture.pixel(5, 10), qRgba(0, 0, 0, 255));
    // The strip away from its line is partly see-through, 84 of 255, while the line stays fully
    // opaque and the clear pane has no alpha at all.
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

int GreyContrast(QRgb a, QRgb b) { return std::abs(qGray(a) - qGray(b)); }

// What a person sees of the overlay over a window of `below`'s pixels.
QImage Over(const QImage& overlay, const QImage& below)
{
    QImage seen = below.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&seen);
    painter.drawImage(0, 0, overlay);
    return seen;
}

QImage PlainWindow(QRgb colour)
{
    QImage window(100, 100, QImage::Format_RGB32);
    window.fill(colour);
    return window;
}

// Black and white a pixel wide in each direction: text, a photograph's edges.
QImage BusyWindow()
{
    QImage window = PlainWindow(qRgb(255, 255, 255));
    for (int y = 0; y < window.height(); ++y)
        for (int x = (y % 2); x < window.width(); x += 2)
            window.setPixel(x, y, qRgb(0, 0, 0));
    return window;
}

struct ReadabilityRow {
    std::string name;
    const Palette* palette;
    QImage below;
};

void PrintTo(const ReadabilityRow& row, std::ostream* stream) { *stream << row.name; }

class OverlayReadabilityTest : public OverlayWindowTest, public testing::WithParamInterface<ReadabilityRow> {
protected:
    void SetUp() override
    {
        client.label = "8 cm";
        ScreenStyle::Apply(*GetParam().palette);
        OverlayWindowTest::SetUp();
    }
    void TearDown() override { ScreenStyle::Apply(Palette::Light()); }
};

// Over any window the line stands out from the edge around it, and the label's letters from
// their opaque box, in each style's own shades: its ink on an edge and a box of its ground.
TEST_P(OverlayReadabilityTest, MarksAndLabelsReadOverTheWindowBelow)
{
    const Palette& palette = *GetParam().palette;
    const QImage seen = Over(Grab(), GetParam().below);
    const QRgb ink = qRgb(GetRValue(palette.ink), GetGValue(palette.ink), GetBValue(palette.ink));
    const QRgb ground = qRgb(GetRValue(palette.ground), GetGValue(palette.ground), GetBValue(palette.ground));
    for (int x : { 1, 5, 20, 38 }) {
        EXPECT_EQ(seen.pixel(x, 10), ink) << "line at column " << x;
        EXPECT_EQ(seen.pixel(x, 9), ground) << "edge above column " << x;
        EXPECT_EQ(seen.pixel(x, 11), ground) << "edge below column " << x;
    }
    int boxPixels = 0;
    int letterPixels = 0;
    for (int y = 60; y < 75; ++y) {
        for (int x = 2; x < 38; ++x) {
            boxPixels += seen.pixel(x, y) == ground;
            letterPixels += GreyContrast(seen.pixel(x, y), ground) >= 128;
        }
    }
    EXPECT_GT(boxPixels, 100);
    EXPECT_GT(letterPixels, 20);
}

// The veil keeps the window below in sight, tinted towards the style's ground.
TEST_P(OverlayReadabilityTest, TheVeilTintsTheWindowBelowTowardsTheGround)
{
    const Palette& palette = *GetParam().palette;
    const QImage seen = Over(Grab(), GetParam().below);
    const QRgb below = GetParam().below.pixel(5, 40);
    const QRgb ground = qRgb(GetRValue(palette.ground), GetGValue(palette.ground), GetBValue(palette.ground));
    EXPECT_LE(GreyContrast(seen.pixel(5, 40), ground), GreyContrast(below, ground));
    EXPECT_GE(GreyContrast(seen.pixel(5, 40), ground), GreyContrast(below, ground) / 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, OverlayReadabilityTest,
    testing::Values(ReadabilityRow { "LightOverBlack", &Palette::Light(), PlainWindow(qRgb(0, 0, 0)) },
        ReadabilityRow { "LightOverWhite", &Palette::Light(), PlainWindow(qRgb(255, 255, 255)) },
        ReadabilityRow { "LightOverBusy", &Palette::Light(), BusyWindow() },
        ReadabilityRow { "DarkOverBlack", &Palette::Dark(), PlainWindow(qRgb(0, 0, 0)) },
        ReadabilityRow { "DarkOverWhite", &Palette::Dark(), PlainWindow(qRgb(255, 255, 255)) },
        ReadabilityRow { "DarkOverBusy", &Palette::Dark(), BusyWindow() }),
    [](const testing::TestParamInfo<ReadabilityRow>& info) { return info.param.name; });

// A change of style while the overlay shows draws it anew, and the light style comes back as it was.
TEST_F(OverlayWindowTest, FollowsAChangeOfStyleWhileShown)
{
    const QImage light = Grab();
    ScreenStyle::Apply(Palette::Dark());
    const QImage dark = Grab();
    ScreenStyle::Apply(Palette::Light());
    EXPECT_GE(qGray(dark.pixel(5, 10)), 200);
    EXPECT_EQ(dark.pixel(5, 9), qRgb(18, 18, 18));
    EXPECT_EQ(qAlpha(dark.pixel(5, 50)), 84);
    EXPECT_EQ(qAlpha(dark.pixel(70, 50)), 0);
    EXPECT_EQ(Grab(), light);
}

// `shown` is a place in the window as turned; `point` is the same place in the pane before
// turning. Without a pane the press must reach nobody and `point` is not compared.
struct TurnCase {
    std::string name;
    int turns;
    QPoint shown;
    std::optional<std::size_t> pane;
    CPoint point;
};

void PrintTo(const TurnCase& row, std::ostream* stream) { *stream << row.name; }

// OverlayWindowTest is already a test fixture, so only the parameter interface is added.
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
    // Stops on a mismatch, so that past the next check both values are known to be there.
    ASSERT_EQ(press.has_value(), row.pane.has_value());
    if (!press)
        return;
    EXPECT_EQ(press->pane, *row.pane);
    EXPECT_EQ(press->point.x, row.point.x);
    EXPECT_EQ(press->point.y, row.point.y);
}

// A quarter turn takes (x, y) in the 100 x 100 window to (99 - y, x), so (3, 7) shows at (92, 3),
// then at (96, 92) and (7, 96). UprightDisc subtracts the pane's left edge: 50 - 40 = 10. The
// point (95, 2) is 55 across and 48 up from the disc's centre, beyond its radius of 50, and three
// turns show it at (2, 4).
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
    // Not square, so a mix-up of width and height shows: one turn gives (99 - 7, 3), two give (39
    // - 3, 99 - 7) and three give (7, 39 - 3).
    const QSize upright(40, 100);
    const QRegion pixel(QRect(3, 7, 1, 1));
    EXPECT_EQ(TurnRegion(pixel, 0, upright), QRegion(QRect(3, 7, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 1, upright), QRegion(QRect(92, 3, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 2, upright), QRegion(QRect(36, 92, 1, 1)));
    EXPECT_EQ(TurnRegion(pixel, 3, upright), QRegion(QRect(7, 36, 1, 1)));
    QImage image(upright, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(3, 7, qRgb(0, 0, 0));
    // The transform for images must agree with TurnRegion, or the drawing and the input area would
    // part.
    EXPECT_EQ(image.transformed(QuarterTurn(1, upright)).pixel(92, 3), qRgb(0, 0, 0));
}

}
