#pragma once

#include <memory>
#include <string>

class CBitmap;

// Decodes a JPEG (or other picture) file; null when missing or not decodable, a JPEG cut short
// before its end included.
std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path);

// The picture file already stretched to width x height, as the nearest-neighbour stretch copy would draw it,
// or as decoded when either side is not positive or the result would be too large to keep. The file is
// decoded and scaled once per size and read again only when its device, inode, size, modification time or
// change time differs, which one stat tells; null when missing or not decodable. The bitmap shares the kept
// pixels.
std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path, int width, int height);
