#pragma once

#include <memory>
#include <string>

class CBitmap;

// Decodes a JPEG (or other picture) file; null when missing or not decodable.
std::unique_ptr<CBitmap> SHLoadImageFile(const std::string& path);
