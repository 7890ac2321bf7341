#include "platform/gdi/Palette.h"

#include "platform/gdi/Colours.h"

namespace {

constexpr Palette kLight {
    .ground = RGB(255, 255, 255),
    .ink = Colours::kBlack,
    .red = Colours::kRed,
    .green = RGB(0, 160, 0),
    .centimetreMarks = RGB(255, 102, 0),
    .inchMarks = RGB(0, 102, 204),
    .card = Colours::kBlue,
    .bubble = RGB(200, 230, 60),
    .controls = Colours::kBlack,
};

// Near-black rather than black keeps an OLED panel's smear away; the marks are lightened until
// they read on it, and the red and the green keep apart in hue and in brightness.
constexpr Palette kDark {
    .ground = RGB(18, 18, 18),
    .ink = RGB(230, 230, 230),
    .red = RGB(255, 92, 92),
    .green = RGB(80, 220, 110),
    .centimetreMarks = RGB(255, 160, 70),
    .inchMarks = RGB(110, 180, 255),
    .card = RGB(130, 160, 255),
    .bubble = RGB(200, 230, 60),
    .controls = RGB(230, 230, 230),
};

const Palette* s_pCurrent = &kLight;

}

const Palette& Palette::Light() { return kLight; }

const Palette& Palette::Dark() { return kDark; }

bool Palette::IsDark() const { return ground == kDark.ground; }

const Palette& Palette::Current() { return *s_pCurrent; }

void Palette::Use(const Palette& palette) { s_pCurrent = &palette; }
