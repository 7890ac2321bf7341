#pragma once

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// The device screen's width (index 0) and height (index 1) in pixels; 0 for other indexes.
int GetSystemMetrics(int index);

// A screen 240 pixels or less either way, where dialogs cover the whole work area.
bool IsSmallScreen();
