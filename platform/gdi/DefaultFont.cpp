/*
 * Builds the default font once, on the first call, and hands out copies of it from then on.
 */
#include "platform/gdi/DefaultFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr int kFontPixelSize = 11;

bool RegisterFontFile()
{
    const QString path = QString::fromLatin1(kFontFile);
    // addApplicationFont returns -1 when Qt cannot load the file, so a bad file falls back just as
    // a missing one does.
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) != -1;
}

QFont MakeDefaultFont()
{
    QFont font = RegisterFontFile() ? QFont(QString::fromLatin1(kFontFamily)) : QFont();
    font.setPixelSize(kFontPixelSize);
    return font;
}
}

// Made at the first text drawn, not at start-up.
QFont DefaultFont()
{
    static const QFont s_font = MakeDefaultFont();
    // The caller gets a copy, so CFont::DigitHeight can resize its own without changing the shared
    // font.
    return s_font;
}
