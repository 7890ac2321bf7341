#pragma once

#include <cstdint>

// The handheld platform's basic types, kept so the application code reads like the platform's.
using BOOL = int;
using BYTE = std::uint8_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Colours are stored as 0x00BBGGRR, as the platform does.
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF color) { return color & 0xFF; }
constexpr int GetGValue(COLORREF color) { return (color >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF color) { return (color >> 16) & 0xFF; }

struct CPoint {
    int x { 0 };
    int y { 0 };

    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CRect {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const CRect&, const CRect&) = default;
};
