#pragma once

#include "platform/dialogs/DialogTemplate.h"

class DialogUnits;
class QRect;
class QWidget;

// Builds the platform widget for one control of a dialog template, placed at its template
// position in `units`, enabled or disabled and taking the focus as the template says.
QWidget* CreateDialogControl(const DialogControl& control, const DialogUnits& units, QWidget* parent);

// The control's rectangle in pixels; a combo box's is its closed field only.
QRect DialogControlRect(const DialogControl& control, const DialogUnits& units);

bool IsDialogButton(DialogControlKind kind);
bool IsDialogComboBox(DialogControlKind kind);
