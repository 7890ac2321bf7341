/*
 * Turns one control of a dialog template into a Qt widget. CreateDialogControl works out the pixel
 * rectangle first, since an icon is scaled to it, has CreateWidget pick the builder for the
 * control's kind, and then applies what is common to them: style, place, enabled state and focus
 * policy. Each widget is a child of the given parent, which deletes it.
 */
#include "platform/dialogs/DialogControlFactory.h"

#include "platform/dialogs/DialogComboBox.h"
#include "platform/dialogs/DialogControlKinds.h"
#include "platform/dialogs/DialogFingerLayout.h"
#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/dialogs/GroupBoxWidget.h"
#include "platform/dialogs/PictureWidget.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/TouchTarget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace {
constexpr int kListLineHeight = 8;

QString Text(const DialogControl& control) { return QString::fromStdString(control.text); }

QWidget* CreatePushButton(const DialogControl& control, QWidget* parent)
{
    auto* button = new QPushButton(Text(control), parent);
    // Qt turns autoDefault on for push buttons inside a QDialog, and a focused one would then take
    // Enter from the template's default button.
    button->setAutoDefault(false);
    button->setDefault(control.kind == DialogControlKind::DefaultPushButton);
    return button;
}

QWidget* CreateRadioButton(const DialogControl& control, QWidget* parent)
{
    auto* button = new QRadioButton(Text(control), parent);
    // The dialog checks and clears the buttons of a group itself, group by group.
    button->setAutoExclusive(false);
    return button;
}

QWidget* CreateEdit(const DialogControl& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame((control.style & WS_BORDER) != 0);
    return edit;
}

QWidget* CreateComboBox(const DialogControl& control, QWidget* parent)
{
    auto* combo = new DialogComboBox(control.kind == DialogControlKind::DropDown, parent);
    // The template height covers field and list: a height of 60 leaves (60 - 12) / 8 = 6 rows, and
    // one with no room for a list still shows 1.
    combo->setMaxVisibleItems(std::max(1, (control.cy - kComboFieldHeight) / kListLineHeight));
    FitComboList(combo, TouchTargetPixels());
    return combo;
}

QWidget* CreateText(const DialogControl& control, QWidget* parent)
{
    auto* label = new QLabel(Text(control), parent);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = control.kind == DialogControlKind::CentredText ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

QWidget* CreateIcon(const DialogControl& control, const QRect& rect, QWidget* parent)
{
    auto* label = new QLabel(parent);
    QPixmap icon(QStringLiteral(":/icons/%1.png").arg(control.imageId));
    // Icons are only ever shrunk, with their proportions kept; a smaller one stays at its own
    // size, centred.
    if (icon.width() > rect.width() || icon.height() > rect.height())
        icon = icon.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(icon);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* CreatePicture(const DialogControl& control, QWidget* parent)
{
    auto* picture = new PictureWidget(parent);
    auto bitmap = std::make_unique<CBitmap>();
    // When the bitmap does not load, the control is still created and keeps its place without a
    // picture.
    if (bitmap->LoadBitmap(control.imageId))
        picture->SetBitmap(std::move(bitmap));
    return picture;
}

QWidget* CreateWidget(const DialogControl& control, const QRect& rect, QWidget* parent)
{
    switch (control.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefaultPushButton:
        return CreatePushButton(control, parent);
    case DialogControlKind::AutoRadioButton:
        return CreateRadioButton(control, parent);
    case DialogControlKind::Edit:
        return CreateEdit(control, parent);
    case DialogControlKind::DropDownList:
    case DialogControlKind::DropDown:
        return CreateComboBox(control, parent);
    case DialogControlKind::GroupBox:
        return new GroupBoxWidget(Text(control), parent);
    case DialogControlKind::Text:
    case DialogControlKind::CentredText:
        return CreateText(control, parent);
    case DialogControlKind::Icon:
        return CreateIcon(control, rect, parent);
    case DialogControlKind::Picture:
        return CreatePicture(control, parent);
    }
    // Reached only by a kind value outside the enumerators; CreateDialogControl uses the result
    // unchecked, so a plain widget stands in for null.
    return new QWidget(parent);
}

// WS_TABSTOP gives focus by Tab and by click. Without it, buttons, combo boxes and edits still
// take focus on a click, while labels, pictures and group boxes take none.
Qt::FocusPolicy FocusPolicy(const DialogControl& control)
{
    if (control.style & WS_TABSTOP)
        return Qt::StrongFocus;
    const bool takesInput
        = IsDialogButton(control.kind) || IsDialogComboBox(control.kind) || control.kind == DialogControlKind::Edit;
    return takesInput ? Qt::ClickFocus : Qt::NoFocus;
}

}

QWidget* CreateDialogControl(const DialogControl& control, const DialogUnits& units, QWidget* parent)
{
    const QRect rect = FingerSized(control, DialogControlRect(control, units), TouchTargetPixels());
    QWidget* widget = CreateWidget(control, rect, parent);
    // setStyle does not take ownership, so one shared style can serve every control.
    widget->setStyle(DialogStyle::Instance());
    widget->setGeometry(rect);
    widget->setEnabled((control.style & WS_DISABLED) == 0);
    widget->setFocusPolicy(FocusPolicy(control));
    return widget;
}
