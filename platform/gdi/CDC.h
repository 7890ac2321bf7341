#pragma once

#include "platform/core/Types.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DevicePixelQueue.h"
#include "platform/gdi/OperationTrace.h"
#include "platform/gdi/Palette.h"

#include <memory>
#include <string>
#include <vector>

class QImage;
class Rasterizer;

constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr DWORD SRCCOPY = 0xCC0020;

// A device context: draws into an image with the handheld's rules (1-pixel pens,
// a line's end point left unpainted, dashed pens, ellipses inside their box, opaque
// text on the palette's ground). While trace recording is on (--trace, or a test), it also records every
// operation; otherwise drawing formats and keeps nothing for the trace.
//
// Trace lines, one per operation drawn:
//   line X1 Y1 X2 Y2 STYLE RRGGBB          STYLE is solid or dash
//   ellipse L T R B PEN_RRGGBB BRUSH_RRGGBB
//   text L T R B FLAGS RRGGBB "TEXT"        quotes and backslashes escaped
//   bitmap L T W H
class CDC {
public:
    // A context with nothing to draw on; CreateCompatibleDC and a selected bitmap give it one.
    CDC();
    // A context that draws into `target`, whose pixel (0, 0) is the client point (0, 0).
    explicit CDC(QImage* target);
    // A context for a whole paint of `target`, which shows `background` wherever nothing is drawn.
    // The fill waits for the first drawing: a copy that covers the whole target makes it needless,
    // and an ellipse brushed in the background's colour leaves its inside as the fill made it.
    CDC(QImage* target, COLORREF background);
    // A whole paint in `palette`'s colours: its ground where nothing is drawn and behind the texts,
    // its ink for the stock pen and the texts until told otherwise.
    CDC(QImage* target, const Palette& palette);
    // The same, showing `background` where nothing is drawn in place of the palette's ground.
    CDC(QImage* target, const Palette& palette, COLORREF background);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC();

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    void LineTo(int x, int y);
    void LineTo(CPoint point) { LineTo(point.x, point.y); }
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const CRect& rect) { Ellipse(rect.left, rect.top, rect.right, rect.bottom); }

    // Each returns the object it replaces; the context's own stock pen and brush
    // (a 1-pixel solid pen in the palette's ink, a brush of its ground) are returned like any other.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Null puts the default font back; the font replaced is returned, null for the default.
    CFont* SelectObject(CFont* font);

    // Where the drawing's point (0, 0) lands on the target: every later drawing is moved by it.
    // Returns the origin it replaces; (0, 0) unless set.
    CPoint SetViewportOrg(int x, int y);

    COLORREF SetTextColor(COLORREF color);
    // One line at the rectangle's top left; with DT_WORDBREAK, lines broken between words (or
    // inside a word longer than the width) to fit the rectangle's width, each drawn and traced
    // as a DT_SINGLELINE text of its own, one below the other. Returns the height drawn.
    int DrawText(const std::string& text, CRect* rect, UINT format);
    // The width the text takes on one line in the current font.
    int GetTextWidth(const std::string& text) const;
    // The height of one line in the current font.
    int GetLineHeight() const;

    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
        int sourceHeight, DWORD rop);

    // A paint that the display shows enlarged `ratio` times (a whole number) can also draw at the
    // display's own pixels: DrawAtDevicePixels. 1 unless set.
    void SetDevicePixelRatio(int ratio) { m_atDevicePixels.SetRatio(ratio); }
    int DevicePixelRatio() const { return m_atDevicePixels.Ratio(); }
    // `drawing` draws on a context whose pixels are the display's own. At a ratio of 1 it draws on
    // this context at once; otherwise it waits for DevicePicture.
    void DrawAtDevicePixels(DevicePixelQueue::Drawing drawing);
    // This context's picture enlarged by the ratio, pixel for pixel, with the drawings that waited
    // drawn over it, its device pixel ratio set; a null image when none waited.
    QImage DevicePicture();

    // The colours this context draws in: the light palette unless it was made with another.
    const Palette& Colours() const { return *m_pPalette; }

    CPen* CurrentPen() const { return m_pPen; }
    CBrush* CurrentBrush() const { return m_pBrush; }
    const std::vector<std::string>& Trace() const { return m_trace.Lines(); }

    // Whether contexts record their operations: the run's setting, off unless a trace is asked for.
    static bool IsTraceRecording() { return OperationTrace::IsRecording(); }

    static int LiveMemoryDCCount();

private:
    // The pixels drawn on: the target given at construction, or the bitmap selected into a memory context.
    QImage* Target() const;
    // The rasterizer over the current target, kept for the whole paint; null when there is no target.
    Rasterizer* Raster();
    // Raster() after the background is filled in, for a drawing that may show it.
    Rasterizer* RasterOverBackground();
    // Whether nothing but the background has been drawn yet, in that colour.
    bool ShowsOnlyBackground(COLORREF color) const;
    void FillBackground();
    int DrawLine(const std::string& text, const CRect& logical, UINT format);
    CPoint Placed(CPoint point) const;

    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
    const Palette* m_pPalette { &Palette::Light() };
    CPen m_stockPen;
    CBrush m_stockBrush;
    CPen* m_pPen;
    CBrush* m_pBrush;
    CBitmap* m_pBitmap { nullptr };
    CFont* m_pFont { nullptr };
    CPoint m_ptCurrent;
    CPoint m_ptOrigin { 0, 0 };
    COLORREF m_textColor { RGB(0, 0, 0) };
    bool m_bMemory { false };
    DevicePixelQueue m_atDevicePixels;
    OperationTrace m_trace;
};
