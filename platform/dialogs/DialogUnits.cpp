/*
 * Converts dialog units to pixels from the measures of a font, the average letter width across and
 * the font height down, and makes the fonts that dialogs use.
 */
#include "platform/dialogs/DialogUnits.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {
constexpr const char* kSystemFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* kSystemFace = "DejaVu Sans Condensed";
constexpr const char* kSystemFaceName = "System";
constexpr const char* kAverageSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kAverageSampleLength = 52;

bool RegisterSystemFace()
{
    const QString path = QString::fromLatin1(kSystemFaceFile);
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) != -1;
}
}

QFont DialogFont(const std::string& face, int pointSize)
{
    // The static makes the registration run once, at the first call.
    [[maybe_unused]] static const bool s_bRegistered = RegisterSystemFace();
    const bool system = face == kSystemFaceName;
    QFont font(system ? QString::fromLatin1(kSystemFace) : QString::fromStdString(face));
    // The size is taken as pixels, so it does not vary with the screen's resolution.
    font.setPixelSize(pointSize);
    return font;
}

DialogUnits::DialogUnits(const QFont& font, DialogStretch stretch)
    : m_stretch(stretch)
{
    const QFontMetrics metrics(font);
    const int sampleWidth = metrics.horizontalAdvance(QString::fromLatin1(kAverageSample));
    // Rounds to the nearest pixel: a sample 340 wide gives (340 + 26) / 52 = 7.
    m_nBaseX = (sampleWidth + kAverageSampleLength / 2) / kAverageSampleLength;
    m_nBaseY = metrics.height();
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    // Sizes come from converted edges, so controls that touch in the template share the same pixel
    // edge whatever the rounding.
    return QRect(left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top);
}
