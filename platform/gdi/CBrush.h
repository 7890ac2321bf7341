/*
 * A solid-colour brush that reads as white until CreateSolidBrush, or the constructor taking a
 * colour, sets another.
 */
#pragma once

#include "platform/gdi/CGdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    ~CBrush() override;

    BOOL CreateSolidBrush(COLORREF color);

    COLORREF Color() const { return m_color; }

    static int LiveCount();

protected:
    int& LiveCounter() override;

private:
    COLORREF m_color { RGB(255, 255, 255) };
};
