#pragma once

#include "platform/dialogs/DialogTemplate.h"

class DialogUnits;
class QWidget;

// Builds the platform widget for one control of a dialog template, placed at its template
// position in `units`, enabled or disabled and taking the focus as the template says.
QWidget* CreateDialogControl(const DialogControl& control, const DialogUnits& units, QWidget* parent);
