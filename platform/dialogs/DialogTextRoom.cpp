#include "platform/dialogs/DialogTextRoom.h"

#include "platform/dialogs/DialogControlKinds.h"

#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

using Item = DialogWidget::Item;

// The width the button needs to show all of its label.
int NeededWidth(const QRadioButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return button.width() - room.width() + button.fontMetrics().horizontalAdvance(button.text());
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

// How far right the button may reach: the nearest control beside it, else the inner edge of the
// group box around it, else the client's edge.
int RightLimit(const std::vector<Item>& items, const Item& radio, int clientWidth)
{
    const QRect rect = radio.widget->geometry();
    int limit = clientWidth;
    for (const Item& other : items) {
        const QRect around = other.widget->geometry();
        if (&other == &radio)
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

void WidenRadiosToTheirLabels(const std::vector<Item>& items, int clientWidth)
{
    for (const Item& item : items) {
        if (item.control.kind != DialogControlKind::AutoRadioButton)
            continue;
        QWidget* button = item.widget;
        const int needed = NeededWidth(static_cast<const QRadioButton&>(*button));
        if (needed <= button->width())
            continue;
        const int room = RightLimit(items, item, clientWidth) - button->x();
        button->resize(std::max(button->width(), std::min(needed, room)), button->height());
    }
}
