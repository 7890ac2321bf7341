/*
 * Sorts control kinds into buttons and combo boxes and converts a control's template rectangle to
 * pixels.
 */
#include "platform/dialogs/DialogControlKinds.h"

#include "platform/dialogs/DialogUnits.h"

#include <QRect>

#include <algorithm>

bool IsDialogButton(DialogControlKind kind)
{
    return kind == DialogControlKind::PushButton || kind == DialogControlKind::DefaultPushButton
        || kind == DialogControlKind::AutoRadioButton;
}

bool IsDialogComboBox(DialogControlKind kind)
{
    return kind == DialogControlKind::DropDownList || kind == DialogControlKind::DropDown;
}

QRect DialogControlRect(const DialogControl& control, const DialogUnits& units)
{
    // A combo box of height 60 is placed as 12 units; one given less than 12 keeps its own height.
    const int height = IsDialogComboBox(control.kind) ? std::min(control.cy, kComboFieldHeight) : control.cy;
    return units.ToPixels(control.x, control.y, control.cx, height);
}
