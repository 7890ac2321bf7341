/*
 * Names the decoder to an image reader before it reads, from a fixed name or from the data's first
 * two bytes.
 */
#include "platform/gdi/ImageFormat.h"

#include <QImageReader>

namespace {
void TellFormat(QImageReader& reader, const QByteArray& format)
{
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

bool StartsAsJpeg(const QByteArray& data)
{
    return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0xFF
        && static_cast<unsigned char>(data[1]) == 0xD8;
}
}

void TellPngFormat(QImageReader& reader) { TellFormat(reader, QByteArrayLiteral("png")); }

void TellFormatOfData(QImageReader& reader, const QByteArray& data)
{
    // Other data, or fewer than two bytes, leaves the reader's own detection as it was.
    if (StartsAsJpeg(data))
        TellFormat(reader, QByteArrayLiteral("jpeg"));
}

QImage ReadBuiltInPng(const QString& path)
{
    QImageReader reader(path);
    TellPngFormat(reader);
    return reader.read();
}
