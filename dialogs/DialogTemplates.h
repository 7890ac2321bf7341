#pragma once

#include "platform/core/Types.h"

// The program's dialog resources: the About box, the Screen size and the Configure dialog.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_SCREEN_SIZE = 130;
constexpr UINT IDD_CONFIGURE = 133;

// Registers the three templates with the platform; later calls do nothing.
void RegisterDialogTemplates();
