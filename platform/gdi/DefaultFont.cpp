#include "platform/gdi/DefaultFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr int kFontPixelSize = 11;

// Where fontconfig already offers the family, a second copy registered from the file would only
// cost the parse and its memory at the first text.
bool RegisterFontFile()
{
    const QString path = QString::fromLatin1(kFontFile);
    if (!QFile::exists(path))
        return false;
    return QFontDatabase::hasFamily(QString::fromLatin1(kFontFamily)) || QFontDatabase::addApplicationFont(path) != -1;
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
