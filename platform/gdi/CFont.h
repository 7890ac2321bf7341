#pragma once

#include "platform/gdi/CGdiObject.h"

// The drawn text's face at another size: the default font's family, `pixelSize` pixels to
// the em. A context without one selected draws in the default font.
class CFont : public CGdiObject {
public:
    CFont() = default;
    explicit CFont(int pixelSize);
    ~CFont() override;

    BOOL CreatePixelFont(int pixelSize);

    int PixelSize() const { return m_nPixelSize; }
    // The height of a digit's ink at `pixelSize`, in pixels: what a reader sees of a number.
    static int DigitHeight(int pixelSize);
    // The smallest pixel size whose digits are at least `mm` tall on a screen whose pixels are
    // `pixelMm` millimetres, within reason for a screen.
    static int PixelSizeForDigits(double mm, double pixelMm);

    static int LiveCount();

protected:
    int& LiveCounter() override;

private:
    int m_nPixelSize { 0 };
};
