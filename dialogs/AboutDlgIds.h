#pragma once

#include "platform/core/Types.h"

// The About box's template and its pictures.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDI_PROGRAM_ICON = 128;
constexpr UINT IDB_ABOUT_LOGO = 132;
