#pragma once

#include "platform/core/Types.h"

// The Screen size dialog's template and controls.
constexpr UINT IDD_SCREEN_SIZE = 130;

constexpr int IDC_STANDARD_35 = 1000;
constexpr int IDC_STANDARD_37 = 1001;
constexpr int IDC_STANDARD_40 = 1002;
constexpr int IDC_CUSTOM_SIZE = 1003;
constexpr int IDC_CUSTOM_INCHES = 1004;
constexpr int IDC_STANDARD_38 = 1005;
