#pragma once

#include "platform/dialogs/DialogWidget.h"

#include <vector>

// A radio button whose label, grown in translation or in a finger's larger print, is wider than
// the button is widened to show it whole, into the free room to its right: up to the next
// control beside it, its group box's inner edge, or the client's edge. One that shows its label
// already is left as the template placed it.
void WidenRadiosToTheirLabels(const std::vector<DialogWidget::Item>& items, int clientWidth);
