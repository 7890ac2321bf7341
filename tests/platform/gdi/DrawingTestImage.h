#pragma once

#include "platform/core/Types.h"

#include <QImage>
#include <map>
#include <string>

// A small white canvas and a text picture of it, one character per pixel and one line per row,
// so that the tests can state exact pixels the way they would be drawn on paper.
inline QImage WhiteImage(int width, int height, QRgb background = qRgb(255, 255, 255))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

inline QRgb Rgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Pixels of a colour in `legend` show as its character, any other colour as '?'.
inline std::string Picture(const QImage& image, const std::map<QRgb, char>& legend)
{
    std::string picture;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto found = legend.find(image.pixel(x, y));
            picture += found == legend.end() ? '?' : found->second;
        }
        picture += '\n';
    }
    return picture;
}

inline std::string Rows(std::initializer_list<const char*> rows)
{
    std::string picture;
    for (const char* row : rows)
        picture += std::string(row) + '\n';
    return picture;
}
