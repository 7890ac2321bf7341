/*
 * Looks labels up in one process-wide map and renders a label only when the map lacks it. Find
 * first hooks up the screen watcher, then empties the map if the font's face differs from the one
 * it was filled with, then searches by text, format, colours and pixel size. The reference it
 * returns stays good until the next Clear, which Find itself may call. Nothing locks the map, so
 * calls must not overlap across threads.
 */
#include "platform/gdi/LabelCache.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QString>

#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::size_t kMostLabels = 512;

struct Key {
    std::string text;
    UINT format;
    LabelColours colours;
    int size;
};

// Borrows the text, so a lookup that hits copies no string; the text must outlive the lookup.
struct KeyView {
    std::string_view text;
    UINT format;
    LabelColours colours;
    int size;
};

KeyView View(const Key& key) { return { key.text, key.format, key.colours, key.size }; }
KeyView View(const KeyView& key) { return key; }

struct KeyHash {
    using is_transparent = void;
    template<typename K> std::size_t operator()(const K& key) const
    {
        // Both key types hash through View, since a KeyView must hash as the equal stored Key does
        // to find it.
        const KeyView view = View(key);
        return std::hash<std::string_view> {}(view.text) ^ (std::size_t { view.format } << 32) ^ view.colours.text
            ^ (std::size_t { view.colours.ground } << 8) ^ (static_cast<std::size_t>(view.size) << 40);
    }
};

struct KeyEqual {
    using is_transparent = void;
    template<typename A, typename B> bool operator()(const A& a, const B& b) const
    {
        const KeyView left = View(a);
        const KeyView right = View(b);
        return left.text == right.text && left.format == right.format && left.colours.text == right.colours.text
            && left.colours.ground == right.colours.ground && left.size == right.size;
    }
};

struct Cache {
    QFont font;
    std::unordered_map<Key, RenderedLabel, KeyHash, KeyEqual> labels;
    bool watching { false };
};

Cache& TheCache()
{
    static Cache s_cache;
    return s_cache;
}

// Empties the cache whenever the screen changes; a change of font is seen at the next lookup.
void WatchApplication(Cache& cache)
{
    // Before the application object exists nothing is connected and the flag stays false, so a
    // later Find tries again.
    if (cache.watching || !qGuiApp)
        return;
    cache.watching = true;
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, qGuiApp, [] { LabelCache::Clear(); });
}

// True when every pixel of `canvas` outside `box` is still the ground.
bool StaysInside(const QImage& canvas, const QRect& box, QRgb ground)
{
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (!box.contains(x, y) && row[x] != ground)
                return false;
    }
    return true;
}

// Draws the text on its ground with a margin of one line all round, to see whether any glyph leaves its box.
RenderedLabel Render(const QString& text, LabelColours colours, const QFont& font)
{
    const QFontMetrics metrics(font);
    RenderedLabel label { metrics.horizontalAdvance(text), metrics.height(), metrics.ascent(), {} };
    if (label.width <= 0)
        return label;
    // A 40 x 16 label gets a 72 x 48 canvas, with its box at (16, 16).
    const int margin = label.height;
    QImage canvas(label.width + 2 * margin, label.height + 2 * margin, QImage::Format_RGB32);
    const QColor ground(GetRValue(colours.ground), GetGValue(colours.ground), GetBValue(colours.ground));
    canvas.fill(ground);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(QColor(GetRValue(colours.text), GetGValue(colours.text), GetBValue(colours.text)));
        painter.drawText(QPoint(margin, margin + label.ascent), text);
    }
    const QRect box(margin, margin, label.width, label.height);
    if (StaysInside(canvas, box, ground.rgb()))
        label.pixels = canvas.copy(box);
    return label;
}

}

namespace LabelCache {

const RenderedLabel& Find(const std::string& text, UINT format, LabelColours colours, const QFont& font)
{
    Cache& cache = TheCache();
    WatchApplication(cache);
    // Sizes of one face share the cache; another face empties it.
    QFont face = font;
    // With the size levelled, fonts of 12 and 20 pixels compare equal; the real size goes into the
    // key.
    face.setPixelSize(1);
    if (!(cache.font == face)) {
        Clear();
        cache.font = face;
    }
    const int size = font.pixelSize();
    if (auto found = cache.labels.find(KeyView { text, format, colours, size }); found != cache.labels.end())
        return found->second;
    // A full map is dropped whole, so no order of use is tracked.
    if (cache.labels.size() >= kMostLabels)
        Clear();
    // Map nodes do not move on rehashing, so references from earlier lookups outlast this
    // insertion.
    return cache.labels
        .emplace(Key { text, format, colours, size }, Render(QString::fromStdString(text), colours, font))
        .first->second;
}

void Clear() { TheCache().labels.clear(); }

}
