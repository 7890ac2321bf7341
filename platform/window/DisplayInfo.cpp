/*
 * Gathers what Qt tells of a display into one record: a key, its size in physical pixels and, when
 * CheckReportedSize accepts the millimetres, its pixel pitch. The display is either the one the
 * device screen is on or one the caller passes. Its size is worked out in two pixel grids, because
 * the check compares the millimetres with both.
 */
#include "platform/window/DisplayInfo.h"

#include "platform/window/DeviceScreen.h"
#include "platform/window/DisplaySize.h"

#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace {

constexpr auto kTestMillimetres = "TEST_DISPLAY_MM";

std::string KeyField(const QString& text)
{
    std::string field = text.toStdString();
    for (char& c : field) {
        // The cast keeps the bytes of non-ASCII UTF-8 text, negative where char is signed, from
        // counting as control characters.
        if (c == '|' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    }
    return field;
}

QSize Rounded(QSizeF size) { return QSize(qRound(size.width()), qRound(size.height())); }

// The zoom is Qt's scale factor, which the device screen's pixels already include.
double Zoom()
{
    bool ok = false;
    const double zoom = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // An unset, unreadable, zero or negative factor counts as no zoom.
    return ok && zoom > 0.0 ? zoom : 1.0;
}

QSizeF ReportedMillimetres(const QScreen& display)
{
    if (!qEnvironmentVariableIsSet(kTestMillimetres))
        return display.physicalSize();
    const QByteArray value = qgetenv(kTestMillimetres);
    if (const auto size = ParseMillimetreSize(std::string_view(value.constData(), value.size())))
        return QSizeF(size->width, size->height);
    std::cerr << kTestMillimetres << "='" << value.constData() << "' is no size WxH in millimetres; ignored\n";
    return display.physicalSize();
}

}

std::optional<DisplayInfo> CurrentDisplayInfo()
{
    const DeviceScreen* screen = DeviceScreen::Instance();
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    const QScreen* display = screen->screen();
    if (!display)
        return std::nullopt;
    return DisplayInfoOf(*display, screen->devicePixelRatioF());
}

DisplayInfo DisplayInfoOf(const QScreen& display, double physicalPerEmulated)
{
    // Qt's size is already divided by the zoom, while its pixel ratio includes it. With zoom 2 on
    // an unscaled 720x1440 display, Qt gives 360x720 at ratio 2, and both results are 720x1440.
    const QSize pixels = Rounded(QSizeF(display.size()) * display.devicePixelRatio());
    const QSize system = Rounded(QSizeF(display.size()) * Zoom());
    const QSizeF mm = ReportedMillimetres(display);
    const DisplaySizeCheck check = CheckReportedSize(
        { pixels.width(), pixels.height(), system.width(), system.height(), mm.width(), mm.height() });

    DisplayInfo info;
    info.key = KeyField(display.manufacturer()) + "|" + KeyField(display.model()) + "|"
        + KeyField(display.serialNumber()) + "|" + std::to_string(pixels.width()) + "x"
        + std::to_string(pixels.height());
    info.pixelWidth = pixels.width();
    info.pixelHeight = pixels.height();
    info.physicalPerEmulated = physicalPerEmulated;
    info.pitchMm = check.pitchMm;
    return info;
}

std::optional<double> DeviceScreenPitchMm(const DisplayInfo& display)
{
    if (!display.pitchMm)
        return std::nullopt;
    // A pitch of 0.1 mm with 2 display pixels per device-screen pixel gives 0.2 mm.
    return *display.pitchMm * display.physicalPerEmulated;
}
