#pragma once

#include "measure/CTiltSight.h"
#include "measure/CTiltSightScreen.h"
#include "platform/sensor/TiltSensor.h"
#include "view/CInstrument.h"
#include "view/ViewMode.h"

#include <optional>

// The sight-line meter's angles from the tilt sensor: the user sights along the phone's long
// side at the object's top and then its foot, locking each angle with a tap or button 1.
// Owns the sensor, which it polls only while it is shown.
class CTiltSightInstrument : public CInstrument {
public:
    using CInstrument::CInstrument;

    int Mode() const override { return ModeTiltSight; }
    // Finds the sensor and starts a new sight from the stored settings; says why and returns
    // false when there is no sensor to read.
    bool Prepare(UINT command) override;
    void OnEnter(int previousMode) override;
    void OnLeave() override;
    void Draw(CDC& dc) override;
    bool OnTap(CPoint point) override;
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnTimer() override;

private:
    void Poll();
    // The last poll with the level offset taken off, as the screen shows it and a lock takes it.
    TiltLive Shown() const;
    void LockLiveAngle();
    void TakeLevelReading();

    std::optional<TiltSensor> m_sensor;
    CTiltSight m_sight;
    // The last poll as the sensor gave it: the level step needs it without the offset.
    TiltLive m_reading;
};
