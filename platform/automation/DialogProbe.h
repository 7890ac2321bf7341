#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

class CDialog;

// What an open dialog shows, for tests and tools that cannot see the platform's widgets.
namespace DialogProbe {

// The id of the control holding the focus within the dialog; IDC_STATIC when none does.
int FocusedControl(const CDialog& dialog);
// The part of edit `id`'s text in view, from the first character shown to the last; empty
// when there is no such edit.
std::string VisibleText(const CDialog& dialog, int id);
// The selected entry of combo box `id`; -1 when none is (or there is no such list).
int SelectedEntry(const CDialog& dialog, int id);
// Whether picture control `id` shows exactly bitmap resource `bitmapId`.
bool ShowsBitmap(const CDialog& dialog, int id, UINT bitmapId);
// Whether the whole client area is in view without scrolling.
bool ShowsWholeClient(const CDialog& dialog);
// Every control that is cut off (partly outside the dialog, or its text or picture not
// fitting inside it) or that overlaps another one (group boxes may surround controls and
// touch each other), one line each; empty when the layout is sound.
std::vector<std::string> LayoutFaults(const CDialog& dialog);

}
