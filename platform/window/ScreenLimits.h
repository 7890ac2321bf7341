#pragma once

// The device screen's sides in pixels, as a start gives them or as its window is resized.
namespace ScreenLimits {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
}
