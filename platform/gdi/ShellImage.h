#pragma once

#include "platform/core/CSize.h"
#include "platform/core/Types.h"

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

// Whether a file of that path is there, picture or not.
bool SHImageFileExists(const std::string& path);

// The picture file's size in its own pixels, read from its header alone; 0 x 0 when it is missing or
// not a picture.
CSize SHImageFileSize(const std::string& path);

// The part `source` of the picture file (in its own pixels), decoded straight at width x height and
// smoothly scaled: a JPEG is decoded at the nearest smaller scale of its own that is not below that
// size, so the whole picture is never held. Kept per file, part and size as the stretched one is;
// null when missing, cut short, not decodable, or the part or the size is empty.
std::unique_ptr<CBitmap> SHLoadImageFilePart(const std::string& path, const CRect& source, int width, int height);
