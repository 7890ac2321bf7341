/*
 * Gathers a display's facts from Qt's QScreen and, on Wayland, from the compositor. Qt's sizes are
 * first multiplied by the zoom to get the window system's pixels; PixelsOf turns these into the
 * display's own pixels, and CheckReportedSize weighs both sizes against the millimetres. The
 * compositor's last answer is kept between calls.
 */
#include "platform/window/DisplayFactsOf.h"

#include "platform/core/RunSettings.h"
#include "platform/window/DisplaySize.h"
#include "platform/window/WaylandOutput.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

std::string KeyField(const QString& text)
{
    std::string field = text.toStdString();
    for (char& c : field) {
        // Bytes are compared unsigned: where char is signed, the UTF-8 bytes of a non-ASCII name
        // are negative and would all become '_'.
        if (c == '|' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    }
    return field;
}

QSize Rounded(QSizeF size) { return QSize(qRound(size.width()), qRound(size.height())); }

// The zoom is Qt's scale factor, which the device screen's pixels already include.
double Zoom() { return RunSettings::Current().zoom; }

QSizeF ReportedMillimetres(const QScreen& display)
{
    if (const std::optional<MillimetreSize> test = RunSettings::Current().displayMillimetres)
        return QSizeF(test->width, test->height);
    return display.physicalSize();
}

// The compositor's answer for one geometry of one display, asked once.
struct AskedOutput {
    const QScreen* display;
    QRect geometry;
    qreal ratio;
    std::optional<OutputReport> report;
};

// Holds one answer only, so asking about another display, or the same one at a new geometry or
// ratio, replaces it. An empty answer is kept too and not asked for again.
std::optional<AskedOutput> s_asked;

// Elsewhere than on Wayland, the window system's geometry at Qt's device pixel ratio is the
// display's own pixels.
OutputPixels PixelsOf(const QScreen& display)
{
    // With zoom 2 on an unscaled display 1920 pixels wide, Qt reports width 960 and ratio 2; these
    // lines give 960 * 2 = 1920 and 2 / 2 = 1.
    const QSize logical = Rounded(QSizeF(display.size()) * Zoom());
    const int scale = std::max(qRound(display.devicePixelRatio() / Zoom()), 1);
    OutputReport report { logical.width() * scale, logical.height() * scale, false, scale, logical.width(),
        logical.height() };
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        const bool asked = s_asked && s_asked->display == &display && s_asked->geometry == display.geometry()
            && s_asked->ratio == display.devicePixelRatio();
        if (!asked) {
            const QPoint at = (QPointF(display.geometry().topLeft()) * Zoom()).toPoint();
            s_asked = AskedOutput { &display, display.geometry(), display.devicePixelRatio(),
                WaylandOutputAt(at.x(), at.y(), logical.width(), logical.height()) };
        }
        report = s_asked->report.value_or(report);
    }
    return PixelsOfOutput(report);
}

}

DisplayFacts DisplayFactsOf(const QScreen& display)
{
    const OutputPixels pixels = PixelsOf(display);
    const QSize system = Rounded(QSizeF(display.size()) * Zoom());
    const QSizeF mm = ReportedMillimetres(display);
    const DisplaySizeCheck check
        = CheckReportedSize({ pixels.width, pixels.height, system.width(), system.height(), mm.width(), mm.height() });

    DisplayFacts facts;
    facts.identity
        = KeyField(display.manufacturer()) + "|" + KeyField(display.model()) + "|" + KeyField(display.serialNumber());
    facts.pixelWidth = pixels.width;
    facts.pixelHeight = pixels.height;
    facts.pixelsPerScreenPixel = pixels.perLogicalPixel * Zoom();
    facts.reportedPitch = check.pitchMm;
    return facts;
}
