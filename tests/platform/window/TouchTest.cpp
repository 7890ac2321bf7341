#include "platform/window/CWnd.h"
#include "platform/window/WindowWidget.h"

#include <QMouseEvent>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The form has no space, and the expected strings in the tables must match it exactly.
std::string Text(CPoint point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

// Records every stylus tap that reaches the view, and every stylus message as a stroke:
// "down X,Y", "move X,Y" (with MK_LBUTTON) and "up X,Y".
class StylusRecorder : public CWnd {
public:
    void OnLButtonDown(UINT, CPoint point) override
    {
        // Only a press adds a tap, so a drag leaves one entry at its start and an emulated second
        // press leaves one too many.
        m_taps.push_back(Text(point));
        m_strokes.push_back("down " + Text(point));
    }
    void OnMouseMove(UINT flags, CPoint point) override
    {
        // The flags must equal MK_LBUTTON exactly. A move with no button, or with a further flag
        // set, gets the other wording and fails the comparison.
        m_strokes.push_back((flags == MK_LBUTTON ? "move " : "move without the button ") + Text(point));
    }
    void OnLButtonUp(UINT, CPoint point) override { m_strokes.push_back("up " + Text(point)); }

    std::vector<std::string> m_taps;
    std::vector<std::string> m_strokes;
};

struct Gesture {
    std::string name;
    // Mouse gestures ignore the finger; touch gestures need it as the device their events come
    // from.
    std::function<void(QWidget& view, QPointingDevice* finger)> perform;
    // The taps for TouchTest, the strokes for DragTest.
    std::vector<std::string> expected;
};

void PrintTo(const Gesture& row, std::ostream* stream) { *stream << row.name; }

// The view as a program window inside the emulated screen: a child widget below a task bar,
// so a point inside the view differs from the same point on the screen.
class ViewInScreen : public testing::Test {
protected:
    ViewInScreen()
    {
        m_screen.setFixedSize(240, 320);
        // The view fills what is left below the bar: 26 + 294 = 320. Its point 50,60 is 50,86 on
        // the screen, so mixed-up coordinates show in the recorded text.
        m_view.setGeometry(0, 26, 240, 294);
        m_screen.show();
    }

    static QPointingDevice* Finger()
    {
        // Made on first use and then shared by the tests of this process, so that they don't
        // register a new touch device each time.
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    // The order matters: m_view takes the addresses of the two members above it, and it is
    // destroyed before its parent, which would otherwise try to delete a child that is not on the
    // heap.
    QWidget m_screen;
    StylusRecorder m_recorder;
    WindowWidget m_view { &m_recorder, &m_screen };
};

// The parameter comes from a separate interface because the shared fixture also serves a test
// without parameters.
class TouchTest : public ViewInScreen, public testing::WithParamInterface<Gesture> { };

// Each gesture goes through the windowing system as the platform's input would, so Qt's
// own mouse emulation of an unaccepted touch would show up as a second tap.
TEST_P(TouchTest, GestureTapsOnceAtItsFirstPoint)
{
    GetParam().perform(m_view, Finger());
    // Mouse events made from a touch may still be queued, so they get their chance to arrive
    // before the taps are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_recorder.m_taps, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Gestures, TouchTest,
    testing::Values(Gesture { "TouchTap",
                        [](QWidget& view, QPointingDevice* finger) {
                            // A touch sequence is sent when its temporary object dies at the end
                            // of the statement, so the press and the release need a statement
                            // each.
                            QTest::touchEvent(&view, finger).press(0, QPoint(50, 60), &view);
                            QTest::touchEvent(&view, finger).release(0, QPoint(50, 60), &view);
                        },
                        { "50,60" } },
        Gesture { "TouchDragTapsWhereItStarts",
            [](QWidget& view, QPointingDevice* finger) {
                QTest::touchEvent(&view, finger).press(0, QPoint(10, 200), &view);
                QTest::touchEvent(&view, finger).move(0, QPoint(80, 210), &view);
                QTest::touchEvent(&view, finger).release(0, QPoint(80, 210), &view);
            },
            { "10,200" } },
        Gesture { "TwoTouchTaps",
            [](QWidget& view, QPointingDevice* finger) {
                // Finger 0 is lifted before it presses again, so the second press has to count as
                // a new tap.
                for (const QPoint point : { QPoint(5, 5), QPoint(230, 280) }) {
                    QTest::touchEvent(&view, finger).press(0, point, &view);
                    QTest::touchEvent(&view, finger).release(0, point, &view);
                }
            },
            { "5,5", "230,280" } },
        Gesture { "MouseClick",
            [](QWidget& view, QPointingDevice*) { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(50, 60)); },
            { "50,60" } }),
    [](const testing::TestParamInfo<Gesture>& info) { return info.param.name; });

class DragTest : public ViewInScreen, public testing::WithParamInterface<Gesture> { };

TEST_P(DragTest, MovesArriveOnlyWhileTheStylusIsDown)
{
    GetParam().perform(m_view, Finger());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_recorder.m_strokes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Strokes, DragTest,
    testing::Values(Gesture { "MouseDrag",
                        [](QWidget& view, QPointingDevice*) {
                            QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 20));
                            QTest::mouseMove(&view, QPoint(30, 20));
                            QTest::mouseMove(&view, QPoint(50, 22));
                            QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 22));
                        },
                        { "down 10,20", "move 30,20", "move 50,22", "up 50,22" } },
        Gesture { "MouseHoverAfterReleaseIsNoDrag",
            [](QWidget& view, QPointingDevice*) {
                // Without tracking, Qt delivers moves only while a button is held, so the hover
                // would never reach the widget and the case would prove nothing.
                view.setMouseTracking(true);
                QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 20));
                QTest::mouseMove(&view, QPoint(60, 70));
            },
            { "down 10,20", "up 10,20" } },
        Gesture { "RightButtonIsNoStylus",
            [](QWidget& view, QPointingDevice*) {
                // The press, the move with the button held and the release must all stay silent,
                // hence the empty list.
                QTest::mousePress(&view, Qt::RightButton, {}, QPoint(10, 20));
                QTest::mouseMove(&view, QPoint(30, 20));
                QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(30, 20));
            },
            {} },
        Gesture { "TouchDrag",
            [](QWidget& view, QPointingDevice* finger) {
                QTest::touchEvent(&view, finger).press(0, QPoint(10, 200), &view);
                QTest::touchEvent(&view, finger).move(0, QPoint(50, 200), &view);
                QTest::touchEvent(&view, finger).move(0, QPoint(50, 240), &view);
                QTest::touchEvent(&view, finger).release(0, QPoint(50, 240), &view);
            },
            { "down 10,200", "move 50,200", "move 50,240", "up 50,240" } },
        Gesture { "SecondFingerIsIgnored",
            [](QWidget& view, QPointingDevice* finger) {
                QTest::touchEvent(&view, finger).press(0, QPoint(10, 10), &view).press(1, QPoint(100, 100), &view);
                // A touch event describes the fingers still on the screen too, so the one at rest
                // is listed as stationary. Here only finger 1 moves, and no stroke may follow.
                QTest::touchEvent(&view, finger).stationary(0).move(1, QPoint(120, 100), &view);
                QTest::touchEvent(&view, finger).move(0, QPoint(20, 10), &view).stationary(1);
                QTest::touchEvent(&view, finger).stationary(0).release(1, QPoint(120, 100), &view);
                // The finger lifts at 25,10, a place no move reported, so the "up" must carry the
                // release's own position and not the last move's 20,10.
                QTest::touchEvent(&view, finger).release(0, QPoint(25, 10), &view);
            },
            { "down 10,10", "move 20,10", "up 25,10" } },
        Gesture { "FirstFingerLiftedFirstEndsTheDrag",
            [](QWidget& view, QPointingDevice* finger) {
                QTest::touchEvent(&view, finger).press(0, QPoint(10, 10), &view).press(1, QPoint(100, 100), &view);
                // Finger 1 is still down but does not take over as the stylus: its later move and
                // release add nothing after "up 15,10".
                QTest::touchEvent(&view, finger).release(0, QPoint(15, 10), &view).stationary(1);
                QTest::touchEvent(&view, finger).move(1, QPoint(120, 100), &view);
                QTest::touchEvent(&view, finger).release(1, QPoint(120, 100), &view);
            },
            { "down 10,10", "up 15,10" } }),
    [](const testing::TestParamInfo<Gesture>& info) { return info.param.name; });

// A press between pixels, as Wayland reports one, reaches the window at the nearest pixel; the
// display pixel under it where each pixel is 2 x 2 (or 3 x 3) of them stays known for that
// point, and a point the window system did not deliver (a script's) has none.
TEST_F(ViewInScreen, APressBetweenPixelsKeepsTheDisplayPixelUnderIt)
{
    // The window gets 100.75 rounded to 101 and 40.25 rounded to 40. The display pixel comes from
    // the unrounded point, cut down: times 2 it is 201.5, 80.5, so 201,80; times 3 it is 302.25,
    // 120.75, so 302,120. Scaling the rounded 101 by 2 would give 202 and miss the pixel.
    const QPointF between(100.75, 40.25);
    // Built by hand because QTest's mouse functions take whole pixels only.
    QMouseEvent press(
        QEvent::MouseButtonPress, between, m_view.mapToGlobal(between), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_view, &press);
    EXPECT_THAT(m_recorder.m_taps, testing::ElementsAre("101,40"));
    EXPECT_EQ(m_view.FineDevicePoint({ 101, 40 }, 2), (CPoint { 201, 80 }));
    EXPECT_EQ(m_view.FineDevicePoint({ 101, 40 }, 3), (CPoint { 302, 120 }));
    EXPECT_EQ(m_view.FineDevicePoint({ 50, 40 }, 2), std::nullopt);
}

// Qt hands the view a press from the window system at the nearest whole pixel, keeping the
// fraction only in the point's place in the window: the display pixel under it is found there,
// at every whole scale, also where Wayland's 1/256 of a pixel falls just short of a third.
struct FineCase {
    std::string name;
    double sceneX; // in the screen, as Wayland delivered it
    int ratio;
    int deviceX;
};

void PrintTo(const FineCase& row, std::ostream* stream) { *stream << row.name; }

class FinePress : public ViewInScreen, public testing::WithParamInterface<FineCase> { };

TEST_P(FinePress, LandsOnTheDisplayPixelUnderIt)
{
    const FineCase& row = GetParam();
    const QPointF scene(row.sceneX, 66.0);
    const QPointF rounded(std::round(row.sceneX), 40.0);
    QMouseEvent press(QEvent::MouseButtonPress, rounded, scene, m_screen.mapToGlobal(scene), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_view, &press);
    const CPoint point { static_cast<int>(rounded.x()), 40 };
    EXPECT_EQ(m_view.FineDevicePoint(point, row.ratio), (CPoint { row.deviceX, 40 * row.ratio }));
}

INSTANTIATE_TEST_SUITE_P(Scales, FinePress,
    testing::Values(FineCase { "OddColumnAtScale2", 285.5, 2, 571 }, FineCase { "EvenColumnAtScale2", 286.0, 2, 572 },
        FineCase { "NextOddColumnAtScale2", 286.5, 2, 573 }, FineCase { "AThirdAtScale3", 73045.0 / 256, 3, 856 },
        FineCase { "TwoThirdsAtScale3", 73131.0 / 256, 3, 857 }, FineCase { "AQuarterAtScale4", 285.25, 4, 1141 }),
    [](const testing::TestParamInfo<FineCase>& info) { return info.param.name; });

}
