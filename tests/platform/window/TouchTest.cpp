#include "platform/window/CWnd.h"
#include "platform/window/WindowWidget.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every stylus tap that reaches the view.
class TapRecorder : public CWnd {
public:
    void OnLButtonDown(UINT, CPoint point) override
    {
        m_taps.push_back(std::to_string(point.x) + "," + std::to_string(point.y));
    }

    std::vector<std::string> m_taps;
};

struct Gesture {
    std::string name;
    std::function<void(QWidget& view, QPointingDevice* finger)> perform;
    std::vector<std::string> taps;
};

void PrintTo(const Gesture& row, std::ostream* stream) { *stream << row.name; }

// The view as a program window inside the emulated screen: a child widget below a task bar,
// so a point inside the view differs from the same point on the screen.
class TouchTest : public testing::TestWithParam<Gesture> {
protected:
    TouchTest()
    {
        m_screen.setFixedSize(240, 320);
        m_view.setGeometry(0, 26, 240, 294);
        m_screen.show();
    }

    static QPointingDevice* Finger()
    {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

    QWidget m_screen;
    TapRecorder m_recorder;
    WindowWidget m_view { &m_recorder, &m_screen };
};

// Each gesture goes through the windowing system as the platform's input would, so Qt's
// own mouse emulation of an unaccepted touch would show up as a second tap.
TEST_P(TouchTest, GestureTapsOnceAtItsFirstPoint)
{
    GetParam().perform(m_view, Finger());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_recorder.m_taps, GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(Gestures, TouchTest,
    testing::Values(Gesture { "TouchTap",
                        [](QWidget& view, QPointingDevice* finger) {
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

}
