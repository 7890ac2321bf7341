#pragma once

#include "platform/dialogs/DialogTemplate.h"

class DialogUnits;
class QRect;

// What kind of widget a template's control becomes, and where it sits, for the code that
// builds the controls and the code that stretches them for a finger alike.

// A closed combo box is as high as an edit, in dialog units; the rest of its template height
// is its list.
constexpr int kComboFieldHeight = 12;

bool IsDialogButton(DialogControlKind kind);
bool IsDialogComboBox(DialogControlKind kind);

// The control's rectangle in pixels; a combo box's is its closed field only.
QRect DialogControlRect(const DialogControl& control, const DialogUnits& units);
