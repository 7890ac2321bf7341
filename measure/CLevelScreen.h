#pragma once

#include "measure/CLevel.h"
#include "measure/CLevelDrawing.h"
#include "measure/CLevelSensor.h"
#include "platform/core/Types.h"

#include <functional>
#include <optional>
#include <string>

class CDC;

// The level's screen: polls the accelerometer, shows the angles of the pose it rests in, holds
// them on a tap or button 1 once steady and releases them on a second tap or button 2, sounds
// each arrival at level, and runs the two-position calibration whose zero it stores for the sensor.
class CLevelScreen {
public:
    // What the screen tells the one who holds it beyond its sounds: a hold taken, an arrival at level.
    enum class Event { Held, Level };

    // `reportSaveFailure` tells the user that the zero could not be stored; `notify` hears each event.
    CLevelScreen(std::function<void()> reportSaveFailure, std::function<void(Event)> notify);

    // Finds the sensor and starts over with its stored zero; false and `error` when there is none.
    bool Open(std::string& error);
    bool IsOpen() const { return m_sensor.has_value(); }

    // One poll; true when the screen now shows something else.
    bool OnPoll();
    void Draw(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight) const;
    // A tap on Calibrate or Reset, else a calibration reading, a release or a hold.
    void OnTap(CPoint point, const TiltSightLook& look, int viewWidth, int viewHeight);
    // Button 1: a hold, waiting while the reading moves; a calibration reading while calibrating.
    void OnHold();
    // Button 2: releases a hold, or drops a waiting one or a calibration.
    void OnRelease();

private:
    enum class Waiting { None, Hold, Calibration };

    void Poll();
    LevelLive Shown() const;
    // Acts now when the reading is steady, else waits for it; refused without a reading.
    void Ask(Waiting what);
    void Act(Waiting what);
    void TakeCalibrationReading();
    void Reset();

    std::function<void()> m_reportSaveFailure;
    std::function<void(Event)> m_notify;
    std::optional<CLevelSensor> m_sensor;
    CLevel m_level;
    LevelArrival m_arrival;
    // The last poll without the zero: the calibration reads it so.
    std::optional<AxisElevations> m_elevations;
    bool m_bSteady { false };
    std::string m_error;
    bool m_bBusy { false };
    Waiting m_waiting { Waiting::None };
};
