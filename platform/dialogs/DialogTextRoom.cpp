#include "platform/dialogs/DialogTextRoom.h"

#include "platform/dialogs/DialogControlKinds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

using Item = DialogWidget::Item;

// A line edit keeps this margin inside its contents on either side.
constexpr int kLineEditMargin = 2;
// A list's entry is drawn a pixel inside its field on either side.
constexpr int kComboLabelInset = 1;

// The width a control whose text has `room` of its width needs to show `text` whole.
int WidthFor(const QWidget& control, const QRect& room, const QString& text)
{
    return control.width() - room.width() + control.fontMetrics().horizontalAdvance(text);
}

int RadioNeededWidth(const QRadioButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return WidthFor(button, room, button.text());
}

int ComboNeededWidth(const QComboBox& combo)
{
    const QRect room = ComboTextRoom(combo);
    int needed = WidthFor(combo, room, combo.currentText());
    for (int entry = 0; entry < combo.count(); ++entry)
        needed = std::max(needed, WidthFor(combo, room, combo.itemText(entry)));
    return needed;
}

// The width the control needs to show all of its text; 0 for one that is not widened.
int NeededWidth(const Item& item)
{
    switch (item.control.kind) {
    case DialogControlKind::AutoRadioButton:
        return RadioNeededWidth(static_cast<const QRadioButton&>(*item.widget));
    case DialogControlKind::DropDownList:
    case DialogControlKind::DropDown:
        return ComboNeededWidth(static_cast<const QComboBox&>(*item.widget));
    case DialogControlKind::Text: {
        const auto& label = static_cast<const QLabel&>(*item.widget);
        return WidthFor(label, label.contentsRect(), label.text());
    }
    default:
        return 0;
    }
}

bool SideBySide(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// How far in from its left edge a group box's controls begin: they keep as far from its right.
int InnerMargin(const std::vector<Item>& items, const QRect& box)
{
    int margin = box.width();
    for (const Item& item : items) {
        const QRect rect = item.widget->geometry();
        if (item.control.kind != DialogControlKind::GroupBox && box.contains(rect))
            margin = std::min(margin, rect.left() - box.left());
    }
    return margin;
}

// How far right the control may reach: the nearest control beside it, else the inner edge of the
// group box around it, else the client's edge.
int RightLimit(const std::vector<Item>& items, const Item& control, int clientWidth)
{
    const QRect rect = control.widget->geometry();
    int limit = clientWidth;
    for (const Item& other : items) {
        const QRect around = other.widget->geometry();
        if (&other == &control)
            continue;
        if (other.control.kind == DialogControlKind::GroupBox) {
            if (around.contains(rect))
                limit = std::min(limit, around.right() + 1 - InnerMargin(items, around));
        } else if (SideBySide(around, rect) && around.left() > rect.left()) {
            limit = std::min(limit, around.left());
        }
    }
    return limit;
}

}

QRect EditTextRoom(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.marginsRemoved(margins).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

QRect ComboTextRoom(const QComboBox& combo)
{
    if (combo.isEditable())
        return EditTextRoom(*combo.lineEdit()).translated(combo.lineEdit()->pos());
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect field
        = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return field.adjusted(kComboLabelInset, 0, -kComboLabelInset, 0);
}

void WidenControlsToTheirTexts(const std::vector<Item>& items, int clientWidth)
{
    for (const Item& item : items) {
        QWidget* control = item.widget;
        const int needed = NeededWidth(item);
        if (needed <= control->width())
            continue;
        const int room = RightLimit(items, item, clientWidth) - control->x();
        control->resize(std::max(control->width(), std::min(needed, room)), control->height());
    }
}
