#pragma once

#include "platform/gdi/CGdiObject.h"

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;

// A cosmetic pen: every width draws one pixel wide, as the handheld's pens do.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color);
    ~CPen() override;

    BOOL CreatePen(int style, int width, COLORREF color);

    int Style() const { return m_nStyle; }
    COLORREF Color() const { return m_color; }

    static int LiveCount();

protected:
    int& LiveCounter() override;

private:
    int m_nStyle { PS_SOLID };
    int m_nWidth { 0 };
    COLORREF m_color { RGB(0, 0, 0) };
};
