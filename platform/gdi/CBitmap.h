#pragma once

#include "platform/gdi/CGdiObject.h"

#include <memory>
#include <string>

class QByteArray;
class QImage;
class QImageReader;

struct BITMAP {
    LONG bmType { 0 };
    LONG bmWidth { 0 };
    LONG bmHeight { 0 };
    LONG bmWidthBytes { 0 };
    std::uint16_t bmPlanes { 1 };
    std::uint16_t bmBitsPixel { 32 };
    void* bmBits { nullptr };
};

// A picture in memory: decoded from a file, loaded from the program's resources,
// or the pixels a memory device context draws into.
class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // Decodes a picture file (JPEG, PNG, BMP); FALSE when missing or not decodable.
    BOOL LoadFromFile(const std::string& path);
    // Decodes a picture file's contents held in memory; FALSE when not decodable.
    BOOL LoadFromData(const QByteArray& data);
    // Takes `image`'s pixels, shared with it; FALSE when the image is null.
    BOOL LoadFromImage(const QImage& image);
    // Loads bitmap resource `id` of the program; FALSE when there is none.
    BOOL LoadBitmap(UINT id);
    int GetBitmap(BITMAP* info) const;

    static int LiveCount();

    QImage* Image() const { return m_pImage.get(); }

protected:
    int& LiveCounter() override;
    void ReleaseResources() override;

private:
    BOOL LoadDecoded(QImageReader& reader);

    std::unique_ptr<QImage> m_pImage;
};
