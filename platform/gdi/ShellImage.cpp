#include "platform/gdi/ShellImage.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/ImageFormat.h"
#include "platform/gdi/JpegEnd.h"
#include "platform/gdi/Rasterizer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <sys/stat.h>

#include <cstdint>

namespace {

// Larger destinations are stretched at every paint, visiting only the visible pixels.
constexpr std::int64_t kMostScaledPixels = std::int64_t { 4096 } * 4096;

// A rewrite in place that keeps the size and puts the modification time back still moves the
// change time, which no one can set; another file moved in has another inode or device.
struct FileStamp {
    dev_t device { 0 };
    ino_t inode { 0 };
    off_t size { 0 };
    std::int64_t modifiedSeconds { 0 };
    long modifiedNanoseconds { 0 };
    std::int64_t changedSeconds { 0 };
    long changedNanoseconds { 0 };

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

bool StampOf(const std::string& path, FileStamp& stamp)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return false;
    stamp = { status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
        status.st_ctim.tv_sec, status.st_ctim.tv_nsec };
    return true;
}

struct KeptPicture {
    std::string path;
    FileStamp stamp;
    QImage decoded;
    QImage scaled;
};

KeptPicture s_kept;

struct KeptPart {
    std::string path;
    FileStamp stamp;
    QRect source;
    QSize size;
    QImage decoded;
};

KeptPart s_keptPart;

// Only a plain file is read whole: a device or a pipe under the picture's name could be endless.
QByteArray PlainFileContents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage DecodePart(const std::string& path, const QRect& source, const QSize& size)
{
    QByteArray data = PlainFileContents(path);
    if (data.isEmpty() || IsCutShortJpeg(data))
        return {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    TellFormatOfData(reader, data);
    if (!QRect(QPoint(0, 0), reader.size()).contains(source))
        return {};
    reader.setClipRect(source);
    reader.setScaledSize(size);
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Stretched(const QImage& picture, int width, int height)
{
    // A picture of the screen's own size and pixel layout is shown as it is, without a second copy.
    if (picture.width() == width && picture.height() == height && picture.format() == QImage::Format_RGB32)
        return picture;
    QImage scaled(width, height, QImage::Format_RGB32);
    if (scaled.isNull())
        return {};
    Rasterizer(scaled).StretchCopy({ 0, 0, width, height }, picture, { 0, 0, picture.width(), picture.height() });
    return scaled;
}

std::unique_ptr<CBitmap> BitmapOf(const QImage& image)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadFromImage(image))
        return nullptr;
    return bitmap;
}

}

// A JPEG cut short counts as not decodable: the picture it would show is not the file's.
std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path)
{
    const QByteArray data = PlainFileContents(path);
    if (data.isEmpty())
        return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (IsCutShortJpeg(data) || !bitmap->LoadFromData(data))
        return nullptr;
    return bitmap;
}

std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path, int width, int height)
{
    FileStamp stamp;
    if (!StampOf(path, stamp)) {
        s_kept = {};
        return nullptr;
    }
    if (s_kept.path != path || !(s_kept.stamp == stamp)) {
        auto decoded = SHLoadImageFile(path);
        s_kept = { path, stamp, decoded ? *decoded->Image() : QImage(), {} };
    }
    if (s_kept.decoded.isNull())
        return nullptr;
    if (width <= 0 || height <= 0 || std::int64_t { width } * height > kMostScaledPixels)
        return BitmapOf(s_kept.decoded);
    if (s_kept.scaled.width() != width || s_kept.scaled.height() != height)
        s_kept.scaled = Stretched(s_kept.decoded, width, height);
    return BitmapOf(s_kept.scaled.isNull() ? s_kept.decoded : s_kept.scaled);
}

bool SHImageFileExists(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

CSize SHImageFileSize(const std::string& path)
{
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return {};
    const QSize size = QImageReader(QString::fromStdString(path)).size();
    return size.isValid() ? CSize { size.width(), size.height() } : CSize {};
}

std::unique_ptr<CBitmap> SHLoadImageFilePart(const std::string& path, const CRect& source, int width, int height)
{
    FileStamp stamp;
    const QRect part(source.left, source.top, source.Width(), source.Height());
    const QSize size(width, height);
    if (!StampOf(path, stamp) || part.isEmpty() || size.isEmpty()
        || std::int64_t { width } * height > kMostScaledPixels) {
        s_keptPart = {};
        return nullptr;
    }
    if (s_keptPart.path != path || !(s_keptPart.stamp == stamp) || s_keptPart.source != part || s_keptPart.size != size)
        s_keptPart = { path, stamp, part, size, DecodePart(path, part, size) };
    return s_keptPart.decoded.isNull() ? nullptr : BitmapOf(s_keptPart.decoded);
}
