#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <string>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;

// The ids of the standard buttons, as message boxes and dialogs return them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows `text` in a modal box on the device screen with a single OK button (MB_OK) or OK and
// Cancel (MB_OKCANCEL) and returns IDOK or IDCANCEL, the button that closed it. In headless
// runs the text is reported instead and answered with IDOK at once.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// Answers every message box with `handler` instead of showing it (tests); an empty
// handler restores the normal boxes.
void SetMessageBoxHandler(std::function<int(const std::string& text)> handler);
