/*
 * Holds a picture as a QImage, filled from a file, from bytes, from a resource or from a ready
 * image. The first three build a QImageReader and hand it to LoadDecoded, which decodes and stores
 * the result; LoadFromImage stores without decoding. A load on a bitmap that is already created
 * returns FALSE and leaves its image as it was.
 */
#include "platform/gdi/CBitmap.h"

#include "platform/gdi/ImageFormat.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtGlobal>

namespace {
int s_nLiveBitmaps = 0;

// The decoders report damaged files through Qt's log; the failed load already says so, so they are kept quiet.
class DecoderMessagesMuted {
public:
    // Qt has one message handler for the whole process, so the former one is kept and put back
    // when the scope ends, by an exception too.
    DecoderMessagesMuted()
        : m_previous(qInstallMessageHandler(&Drop))
    {
    }
    ~DecoderMessagesMuted() { qInstallMessageHandler(m_previous); }
    DecoderMessagesMuted(const DecoderMessagesMuted&) = delete;
    DecoderMessagesMuted& operator=(const DecoderMessagesMuted&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) { }

    QtMessageHandler m_previous;
};

// Decodes into the 32-bit layout the rasterizer paints into; a null image when the data does not decode.
QImage DecodeImage(QImageReader& reader)
{
    const DecoderMessagesMuted muted;
    QImage image;
    if (!reader.canRead() || !reader.read(&image))
        return {};
    // Premultiplied colours are scaled by their alpha: full red, 255, at alpha 128 is stored as
    // red 128.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}
}

CBitmap::CBitmap() = default;

CBitmap::~CBitmap() { DeleteObject(); }

BOOL CBitmap::LoadFromFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    return LoadDecoded(reader);
}

BOOL CBitmap::LoadFromData(const QByteArray& data)
{
    // Declared before the reader that reads from it, so that it is destroyed after it.
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    TellFormatOfData(reader, data);
    return LoadDecoded(reader);
}

BOOL CBitmap::LoadDecoded(QImageReader& reader)
{
    if (IsCreated())
        return FALSE;
    QImage image = DecodeImage(reader);
    if (image.isNull())
        return FALSE;
    m_pImage = std::make_unique<QImage>(std::move(image));
    MarkCreated();
    return TRUE;
}

BOOL CBitmap::LoadFromImage(const QImage& image)
{
    if (IsCreated() || image.isNull())
        return FALSE;
    // The copy shares its pixels until one side changes them. The format is kept, so the depth
    // need not be 32 here.
    m_pImage = std::make_unique<QImage>(image);
    MarkCreated();
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    // Id 128 gives :/bitmaps/128.png, a path in the program's Qt resources.
    QImageReader reader(QStringLiteral(":/bitmaps/%1.png").arg(id));
    TellPngFormat(reader);
    return LoadDecoded(reader);
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!info || !m_pImage)
        return 0;
    *info = BITMAP {};
    info->bmWidth = m_pImage->width();
    info->bmHeight = m_pImage->height();
    // Bytes from one row to the next, padding included: 40 for a 32-bit image 10 pixels wide.
    info->bmWidthBytes = static_cast<LONG>(m_pImage->bytesPerLine());
    info->bmBitsPixel = static_cast<std::uint16_t>(m_pImage->depth());
    return static_cast<int>(sizeof(BITMAP));
}

int CBitmap::LiveCount() { return s_nLiveBitmaps; }

int& CBitmap::LiveCounter() { return s_nLiveBitmaps; }

void CBitmap::ReleaseResources() { m_pImage.reset(); }
