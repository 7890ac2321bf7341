#pragma once

#include "platform/dialogs/DialogTemplate.h"
#include "platform/dialogs/DialogUnits.h"

#include <QFont>
#include <QRect>

class QComboBox;

// A dialog laid out for a finger: every control a finger uses at least `touch` pixels across
// and down. A touch of 0 leaves the template's layout as it is.

// Buttons, radio buttons, edits and combo boxes.
bool IsFingerControl(DialogControlKind kind);

// The template's font, large enough to read at a phone's density where a finger works the
// screen: its height at least a share of the touch size.
QFont FingerDialogFont(const DialogTemplate& dialogTemplate, int touch);

// The template's units, stretched along each axis as much as its smallest finger control needs,
// so that the controls keep their places relative to each other.
DialogUnits FingerDialogUnits(const DialogTemplate& dialogTemplate, int touch);

// `rect`, a finger control's, grown to `touch` pixels where rounding left it short.
QRect FingerSized(const DialogControl& control, QRect rect, int touch);

// Gives the combo box's list rows `touch` pixels of height at least.
void FitComboList(QComboBox* combo, int touch);
