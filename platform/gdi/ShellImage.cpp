#include "platform/gdi/ShellImage.h"

#include "platform/gdi/CBitmap.h"

std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadFromFile(path))
        return nullptr;
    return bitmap;
}
