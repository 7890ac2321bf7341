#pragma once

#include "measure/CTiltSight.h"
#include "measure/CTiltSightDrawing.h"
#include "platform/core/Types.h"
#include "platform/sensor/TiltSensor.h"

#include <functional>
#include <optional>
#include <string>

class CDC;

// The tilt sight's screen: polls the accelerometer, shows the angle, locks it on a tap or
// button 1 once the reading is steady, takes a lock back on Undo or button 2, and runs the
// level step that finds and stores the sensor's zero offset; each act is answered with the
// measurement's sounds.
class CTiltSightScreen {
public:
    // `reportSaveFailure` tells the user that the level's offset could not be stored; `locked`,
    // where given, hears each angle locked.
    explicit CTiltSightScreen(std::function<void()> reportSaveFailure, std::function<void()> locked = {});

    // Finds the sensor and starts a new sight from the stored settings and offset; false and
    // `error` when there is no sensor to read.
    bool Open(std::string& error);
    bool IsOpen() const { return m_sensor.has_value(); }

    // One poll of the sensor; true when the screen now shows something else (the angle to two
    // decimals, the steadiness mark, a message, a lock), so that a steady reading costs no paint.
    bool OnPoll();
    void Draw(CDC& dc, const TiltSightLook& look, int viewWidth, int viewHeight) const;
    // A tap on a drawn control, else a lock (or a level reading) asked for.
    void OnTap(CPoint point, const TiltSightLook& look, int viewWidth, int viewHeight);
    // Button 1: a lock asked for. It waits, showing so, while the reading moves, and is taken
    // at the first steady reading after it.
    void OnLock();
    // Button 2's release or the drawn Undo: takes back a waiting lock, else the last angle.
    void OnUndo();

private:
    void Poll();
    // The last poll with the level offset taken off, as the screen shows it and a lock takes it.
    TiltLive Shown() const;
    void ActOnTap();
    void LockLiveAngle();
    void TakeLevelReading();

    std::function<void()> m_reportSaveFailure;
    std::function<void()> m_locked;
    std::optional<TiltSensor> m_sensor;
    CTiltSight m_sight;
    // The last poll as the sensor gave it: the level step needs it without the offset.
    TiltLive m_reading;
    // A tap made while the reading moved, to be acted on once it is steady.
    bool m_bTapWaiting { false };
};
