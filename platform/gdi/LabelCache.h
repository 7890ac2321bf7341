#pragma once

#include "platform/core/Types.h"

#include <QFont>
#include <QImage>

#include <string>

// Labels drawn once: each text, in a font and colour, is laid out and rendered on its ground a single time
// and kept, so a paint copies its pixels rather than shaping and rasterizing the glyphs again.
// The cache holds a bounded number of labels and is emptied when the font or the screen changes.
struct RenderedLabel {
    int width { 0 };
    int height { 0 };
    int ascent { 0 };
    // The text's box, width x height, glyphs on the ground; null when a glyph reaches outside the box,
    // in which case the text must be drawn where it stands.
    QImage pixels;
};

// A label's glyphs and the ground they are drawn on.
struct LabelColours {
    COLORREF text;
    COLORREF ground;
};

namespace LabelCache {

const RenderedLabel& Find(const std::string& text, UINT format, LabelColours colours, const QFont& font);
void Clear();

}
