#pragma once

#include "platform/dialogs/DialogWidget.h"

#include <QRect>

#include <vector>

class QComboBox;
class QLineEdit;

// The room inside an edit where its text is drawn, in the edit's coordinates.
QRect EditTextRoom(const QLineEdit& edit);
// The room inside a combo box's closed field where an entry is drawn, in the box's coordinates.
QRect ComboTextRoom(const QComboBox& combo);

// A radio button, a combo box or a left-aligned text whose label or longest entry, grown in
// translation or in a finger's larger print, is wider than the control is widened to show it
// whole, into the free room to its right: up to the next control beside it, its group box's
// inner edge, or the client's edge. One that shows its text already is left as the template
// placed it. Lists are filled after the controls are built: run again once they are.
void WidenControlsToTheirTexts(const std::vector<DialogWidget::Item>& items, int clientWidth);
