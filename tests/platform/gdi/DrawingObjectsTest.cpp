/*
 * Checks how pens, brushes, bitmaps and memory contexts are counted while alive, and how bitmaps
 * load from files. The counts are shared by the whole process, so they are read as one set and
 * compared before, during and after the objects' lives. Files for the loading tests are written to
 * a temporary directory that goes away with each test.
 */
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/ShellImage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
struct LiveCounts {
    int pens;
    int brushes;
    int bitmaps;
    int memoryDCs;

    static LiveCounts Now()
    {
        return { CPen::LiveCount(), CBrush::LiveCount(), CBitmap::LiveCount(), CDC::LiveMemoryDCCount() };
    }
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

class DrawingObjects : public testing::Test {
protected:
    std::string WriteFile(const char* name, const QByteArray& bytes)
    {
        QFile file(m_directory.filePath(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in
        // this function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName().toStdString();
    }

    std::string WriteJpeg(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        const QString path = m_directory.filePath("picture.jpg");
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path.toStdString();
    }

    QTemporaryDir m_directory;
};

TEST_F(DrawingObjects, CountsLiveUntilDeletedOrDestroyed)
{
    const LiveCounts none { 0, 0, 0, 0 };
    // Something another test left alive would upset the later comparisons, so the start is checked
    // first.
    ASSERT_EQ(LiveCounts::Now(), none);
    {
        CDC stockOnly;
        EXPECT_EQ(LiveCounts::Now(), none);
        CPen constructed(PS_DASH, 0, RGB(255, 0, 0));
        CPen created;
        // The pen made without arguments is not counted until CreatePen gives it something to
        // hold.
        EXPECT_EQ(CPen::LiveCount(), 1);
        EXPECT_TRUE(created.CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
        CBrush brush(RGB(255, 0, 0));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromFile(WriteJpeg(3, 2)));
        CDC memoryDC;
        memoryDC.CreateCompatibleDC(&stockOnly);
        EXPECT_EQ(LiveCounts::Now(), (LiveCounts { 2, 1, 1, 1 }));

        EXPECT_TRUE(constructed.DeleteObject());
        // A second delete fails and does not lower the count again: two pens less one leaves 1.
        EXPECT_FALSE(constructed.DeleteObject());
        EXPECT_TRUE(bitmap.DeleteObject());
        EXPECT_EQ(bitmap.Image(), nullptr);
        EXPECT_EQ(LiveCounts::Now(), (LiveCounts { 1, 1, 0, 1 }));
    }
    EXPECT_EQ(LiveCounts::Now(), none);
}

TEST_F(DrawingObjects, LoadsAJpegAndDescribesItsSize)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(WriteJpeg(7, 5)));
    BITMAP info;
    EXPECT_GT(bitmap.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 5);

    const std::unique_ptr<CBitmap> loaded = SHLoadImageFile(WriteJpeg(4, 9));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Image()->size(), QSize(4, 9));
}

TEST_F(DrawingObjects, MissingEmptyOrCorruptFilesFailCleanly)
{
    // The explicit 11 keeps the zero bytes in the header, where a plain C string would end at the
    // first.
    const std::string files[] = {
        m_directory.filePath("missing.jpg").toStdString(),
        WriteFile("empty.jpg", {}),
        WriteFile("text.jpg", "not a picture at all"),
        WriteFile("header.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(64, '\x5A')),
        m_directory.path().toStdString(),
    };
    for (const std::string& path : files) {
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadFromFile(path)) << path;
        BITMAP info;
        // After a failed load GetBitmap returns 0, so callers can tell from it that there is no
        // size to read.
        EXPECT_EQ(bitmap.GetBitmap(&info), 0);
        EXPECT_EQ(SHLoadImageFile(path), nullptr) << path;
    }
    EXPECT_EQ(CBitmap::LiveCount(), 0);
}

TEST_F(DrawingObjects, MissingBitmapResourceFails)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(99999));
    EXPECT_EQ(CBitmap::LiveCount(), 0);
}
}
