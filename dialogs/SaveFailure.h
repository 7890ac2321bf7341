#pragma once

#include "platform/core/Translate.h"

// What the user is told when a setting cannot be written: the dialogs and the calibration
// say the same words and stay open.
class SaveFailure {
public:
    static constexpr const char* kText = TR_NOOP("Settings", "创建注册表失败");

    static void Report();
};
