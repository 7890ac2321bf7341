/*
 * Checks that IsCutShortJpeg tells a JPEG stream that breaks off from one that reaches its end
 * marker. The streams come from a picture in the source tree, from a pattern encoded on the spot
 * and from short hand-written bytes, and are then trimmed, extended or given an embedded
 * thumbnail. Input that is empty or no JPEG counts as not cut short.
 */
#include "platform/gdi/JpegEnd.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A picture with detail in every part, so that its scans are long and carry stuffed zeros.
QImage Pattern()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 59) % 256, ((x ^ y) * 23) % 256));
    }
    return image;
}

QByteArray Encoded(bool progressive)
{
    // Declared before the buffer that writes into it, so that it outlives the buffer.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(Pattern());
    return data;
}

// An unreadable file gives an empty array. That counts as not cut short, so the rows that trim
// this picture would fail rather than pass unnoticed.
QByteArray StartPicture()
{
    QFile file(QStringLiteral(GRADIX_SOURCE_DIR "/res/images.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An application segment holding a little JPEG of its own (a camera's thumbnail), whose end
// marker must not count as the picture's.
QByteArray WithThumbnail(const QByteArray& picture)
{
    const QByteArray thumbnail = QByteArray::fromHex("FFD8FFD9");
    // The length field counts its own two bytes but not the marker: 2 + 4 = 6, stored high byte
    // first as 00 06. The segment goes in right after the picture's two-byte start marker.
    const int length = 2 + static_cast<int>(thumbnail.size());
    QByteArray segment = QByteArray::fromHex("FFE1");
    segment.append(static_cast<char>(length >> 8)).append(static_cast<char>(length & 0xFF)).append(thumbnail);
    return picture.left(2) + segment + picture.mid(2);
}

struct JpegCase {
    std::string name;
    // A function, so that reading and encoding happen inside the test and not while the rows are
    // being registered.
    std::function<QByteArray()> data;
    bool cutShort;
};

void PrintTo(const JpegCase& row, std::ostream* out) { *out << row.name; }

class JpegEndTest : public testing::TestWithParam<JpegCase> { };

TEST_P(JpegEndTest, TellsAStreamCutShortFromAWholeOne)
{
    EXPECT_EQ(IsCutShortJpeg(GetParam().data()), GetParam().cutShort);
}

// In SegmentLengthBelowTwo the length is 1, less than the field itself takes, so the end marker
// behind it must not make the stream whole.
INSTANTIATE_TEST_SUITE_P(Streams, JpegEndTest,
    testing::Values(JpegCase { "StartPicture", [] { return StartPicture(); }, false },
        JpegCase { "StartPictureFirst600Bytes", [] { return StartPicture().left(600); }, true },
        JpegCase { "StartPictureWithoutItsEndMarker", [] { return StartPicture().chopped(2); }, true },
        JpegCase { "StartPictureWithBytesAfterItsEnd", [] { return StartPicture() + "trailing"; }, false },
        JpegCase { "ThumbnailInsideAWholePicture", [] { return WithThumbnail(StartPicture()); }, false },
        JpegCase { "ThumbnailInsideAPictureCutShort", [] { return WithThumbnail(StartPicture()).chopped(100); }, true },
        JpegCase { "Baseline", [] { return Encoded(false); }, false },
        JpegCase { "BaselineCutInItsScan", [] { return Encoded(false).chopped(40); }, true },
        JpegCase { "Progressive", [] { return Encoded(true); }, false },
        JpegCase { "ProgressiveCutShort", [] { return Encoded(true).chopped(300); }, true },
        JpegCase { "HeaderOnly", [] { return QByteArray::fromHex("FFD8FFE000104A464946"); }, true },
        JpegCase { "SegmentLengthBelowTwo", [] { return QByteArray::fromHex("FFD8FFE00001FFD9"); }, true },
        JpegCase { "NotAJpeg", [] { return QByteArray("\x89PNG\r\n\x1A\n", 8); }, false },
        JpegCase { "Empty", [] { return QByteArray(); }, false }),
    [](const testing::TestParamInfo<JpegCase>& info) { return info.param.name; });

}
