#include "platform/window/DevicePixels.h"

#include "platform/core/RunSettings.h"

#include <QWidget>

#include <cmath>

namespace {

// The zoom enlarges the device screen's pixels; it never makes them finer.
bool Zoomed() { return RunSettings::Current().zoom != 1.0; }

}

int WholeDevicePixelRatio(const QWidget& widget)
{
    const double ratio = widget.devicePixelRatioF();
    if (Zoomed() || !(ratio > 1.0 && ratio < 64.0) || ratio != std::floor(ratio))
        return 1;
    return static_cast<int>(ratio);
}
