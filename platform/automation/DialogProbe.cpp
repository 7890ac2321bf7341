/*
 * Reads the Qt widgets of an open dialog and reports what is really on show: focus, visible edit
 * text, chosen list entry, picture and layout. The layout check collects its findings in one
 * vector, first about the window and then about its controls, and each text measurement ends in
 * Fits, which holds a text against the room the style leaves for it. A dialog without a window
 * yields a neutral answer, except in the layout check, which reports it as a fault. The layout
 * queries first let pending Qt events run, since geometry is settled by them.
 */
#include "platform/automation/DialogProbe.h"

#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogTextRoom.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/dialogs/GroupBoxWidget.h"
#include "platform/dialogs/PictureWidget.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/DeviceScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

using Item = DialogWidget::Item;

// Controls with the id IDC_STATIC cannot be told apart by number, so they are named by their
// quoted text instead.
std::string NameOf(const Item& item)
{
    if (item.control.id != IDC_STATIC)
        return "control " + std::to_string(item.control.id);
    return "\"" + item.control.text + "\"";
}

// Measures one unwrapped line, bounds included: a text 40 pixels wide fits a room of 40 but not
// one of 39. An empty text still needs the height of a line.
bool Fits(const QFontMetrics& metrics, const QString& text, const QRect& room)
{
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

QRect ButtonRoom(const QAbstractButton& button, QStyle::SubElement element)
{
    // initFrom copies the widget's general state but knows nothing of a label, so the text is
    // filled in separately before the style works out the rectangle.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

bool ComboEntriesFit(const QComboBox& combo)
{
    // All entries are measured, not just the chosen one, because a person may pick a longer one
    // later.
    const QRect room = ComboTextRoom(combo);
    for (int entry = 0; entry < combo.count(); ++entry) {
        if (!Fits(combo.fontMetrics(), combo.itemText(entry), room))
            return false;
    }
    // In an editable box the current text may be typed and match no entry, so it needs its own
    // check.
    return Fits(combo.fontMetrics(), combo.currentText(), room);
}

// The kind alone picks the static_cast, so each kind must go with the widget class named in its
// case; a new pairing has to be changed here too. A kind without a case counts as fitting.
bool ContentFits(const Item& item)
{
    QWidget* widget = item.widget;
    switch (item.control.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefaultPushButton: {
        const auto& button = static_cast<const QPushButton&>(*widget);
        return Fits(button.fontMetrics(), button.text(), ButtonRoom(button, QStyle::SE_PushButtonContents));
    }
    case DialogControlKind::AutoRadioButton: {
        const auto& button = static_cast<const QRadioButton&>(*widget);
        return Fits(button.fontMetrics(), button.text(), ButtonRoom(button, QStyle::SE_RadioButtonContents));
    }
    case DialogControlKind::Edit: {
        const auto& edit = static_cast<const QLineEdit&>(*widget);
        return Fits(edit.fontMetrics(), edit.text(), EditTextRoom(edit));
    }
    case DialogControlKind::DropDownList:
    case DialogControlKind::DropDown:
        return ComboEntriesFit(static_cast<const QComboBox&>(*widget));
    case DialogControlKind::GroupBox: {
        const auto& box = static_cast<const GroupBoxWidget&>(*widget);
        return box.Title().isEmpty() || box.rect().contains(box.TitleRect());
    }
    case DialogControlKind::Text:
    case DialogControlKind::CentredText: {
        const auto& label = static_cast<const QLabel&>(*widget);
        return Fits(label.fontMetrics(), label.text(), label.contentsRect());
    }
    case DialogControlKind::Icon: {
        const auto& label = static_cast<const QLabel&>(*widget);
        // Only the size matters, as the picture is laid at the label's corner: 32x32 fits a 32x32
        // label and fails in one 31 wide. Without a picture nothing can be cut off.
        return label.pixmap().isNull() || label.rect().contains(QRect(QPoint(0, 0), label.pixmap().size()));
    }
    case DialogControlKind::Picture: {
        const auto& picture = static_cast<const PictureWidget&>(*widget);
        return !picture.Bitmap() || picture.contentsRect().contains(picture.ImageRect());
    }
    }
    return true;
}

bool IsGroupBox(const Item& item) { return item.control.kind == DialogControlKind::GroupBox; }

// Asked only about pairs that already intersect. A group box must surround the other control
// completely: one that straddles its frame counts as an overlap.
bool MayOverlap(const Item& first, const Item& second)
{
    const QRect a = first.widget->geometry();
    const QRect b = second.widget->geometry();
    if (IsGroupBox(first) && IsGroupBox(second))
        return true;
    return (IsGroupBox(first) && a.contains(b)) || (IsGroupBox(second) && b.contains(a));
}

void CheckWindow(const DialogWidget& window, std::vector<std::string>& faults)
{
    if (!DeviceScreen::Instance()->WorkArea().contains(window.geometry()))
        faults.push_back("the dialog reaches outside the work area");
    if (const DialogCaption* caption = window.Caption()) {
        const QLabel& title = *caption->TitleLabel();
        if (!Fits(title.fontMetrics(), title.text(), title.contentsRect()))
            faults.push_back("the caption is cut off");
    }
}

void CheckControls(const DialogWidget& window, std::vector<std::string>& faults)
{
    // The client's minimum size is the yardstick rather than its present size, so the verdict does
    // not change with how large the window happens to be.
    const QRect client(QPoint(0, 0), window.Client()->minimumSize());
    const auto& items = window.Items();
    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (!client.contains(item.widget->geometry()))
            faults.push_back(NameOf(item) + " reaches outside the dialog");
        if (!ContentFits(item))
            faults.push_back(NameOf(item) + " does not show all of its content");
        // Starting after index visits each pair once and never compares a control with itself:
        // three controls give 0-1, 0-2 and 1-2. Neighbours that merely touch share no pixel and do
        // not intersect.
        for (size_t other = index + 1; other < items.size(); ++other) {
            if (item.widget->geometry().intersects(items[other].widget->geometry()) && !MayOverlap(item, items[other]))
                faults.push_back(NameOf(item) + " overlaps " + NameOf(items[other]));
        }
    }
}

}

namespace DialogProbe {

int FocusedControl(const CDialog& dialog)
{
    // focusWidget remembers the child that last took the focus, so the answer holds even while the
    // window is not the active one.
    const DialogWidget* window = dialog.Window();
    return window ? window->ControlId(window->focusWidget()) : IDC_STATIC;
}

std::string VisibleText(const CDialog& dialog, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(dialog.Window() ? dialog.Window()->Control(id) : nullptr);
    if (!edit)
        return {};
    // An edit works out which part of its text is in view as it paints.
    edit->grab();
    const QRect room = EditTextRoom(*edit);
    // Both values are cursor positions, which lie between characters, so their difference is a
    // length: 3 and 8 give the five characters 3 to 7.
    const int first = edit->cursorPositionAt(QPoint(room.left(), room.center().y()));
    const int last = edit->cursorPositionAt(QPoint(room.right(), room.center().y()));
    return edit->text().mid(first, last - first).toStdString();
}

int SelectedEntry(const CDialog& dialog, int id)
{
    // No window, no such control and a control of another class all become null here, and so -1.
    const auto* combo = qobject_cast<const QComboBox*>(dialog.Window() ? dialog.Window()->Control(id) : nullptr);
    return combo ? combo->currentIndex() : -1;
}

bool ShowsBitmap(const CDialog& dialog, int id, UINT bitmapId)
{
    const auto* picture = dynamic_cast<const PictureWidget*>(dialog.Window() ? dialog.Window()->Control(id) : nullptr);
    CBitmap expected;
    // Each test guards the next dereference. The resource is loaded afresh, and the images are
    // then compared by content, so two separate copies of the same bitmap are equal.
    if (!picture || !picture->Bitmap() || !picture->Bitmap()->Image() || !expected.LoadBitmap(bitmapId))
        return false;
    return *picture->Bitmap()->Image() == *expected.Image();
}

bool ShowsWholeClient(const CDialog& dialog)
{
    QApplication::processEvents();
    return dialog.Window() && dialog.Window()->ShowsWholeClient();
}

std::vector<std::string> LayoutFaults(const CDialog& dialog)
{
    const DialogWidget* window = dialog.Window();
    if (!window)
        return { "the dialog has no window" };
    QApplication::processEvents();
    std::vector<std::string> faults;
    CheckWindow(*window, faults);
    CheckControls(*window, faults);
    return faults;
}

}
