#pragma once

#include "platform/core/Types.h"

// The Configure dialog's template, controls and the diagrams its picture shows.
constexpr UINT IDD_CONFIGURE = 133;

constexpr int IDC_DISTANCE_FROM_HEIGHT = 1008;
constexpr int IDC_INPUT_DISTANCE = 1009;
constexpr int IDC_HEIGHT_FROM_DISTANCE = 1010;
constexpr int IDC_INPUT_HEIGHT = 1011;
constexpr int IDC_METHOD_PICTURE = 1012;
constexpr int IDC_HEIGHT_UNIT = 1014;
constexpr int IDC_DISTANCE_UNIT = 1015;
constexpr int IDC_RESULT_UNIT = 1016;
constexpr int IDC_ANGLE_BOTTOM = 1019;
constexpr int IDC_ANGLE_TOP = 1020;
constexpr int IDC_AUTO_ANGLE = 1021;
constexpr int IDC_MANUAL_ANGLE = 1022;

// The diagram for a known height (shown first) and the one for a known distance.
constexpr UINT IDB_HEIGHT_KNOWN = 134;
constexpr UINT IDB_DISTANCE_KNOWN = 135;
