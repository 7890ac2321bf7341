/*
 * Works out how far a dialog must stretch for a finger to hit its controls. FingerDialogUnits
 * measures the template at its plain size and stretches each axis by its smallest finger control;
 * FingerSized then grows single rectangles that are still too small, and FitComboList does the
 * same for list rows.
 */
#include "platform/dialogs/DialogFingerLayout.h"

#include "platform/dialogs/DialogControlKinds.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace {

constexpr int kWhole = DialogStretch::kWhole;
// A template's control of a pixel or two would otherwise blow the dialog up without bound.
constexpr int kMostStretch = 8 * kWhole;

// The combo box's rows, as high as a finger needs.
class FingerRowDelegate : public QStyledItemDelegate {
public:
    FingerRowDelegate(int touch, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_nTouch(touch)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return QSize(natural.width(), std::max(natural.height(), m_nTouch));
    }

private:
    int m_nTouch;
};

// Sixteenths that take `pixels` to at least `touch`.
int Sixteenths(int touch, int pixels)
{
    if (pixels <= 0)
        return kWhole;
    // Rounds up, so that the stretch does not fall short. With kWhole at 16, a touch of 40 over 30
    // pixels gives 669 / 30 = 22, and 30 * 22 / 16 is 41; 21 would give 39. Controls already large
    // enough stay at kWhole.
    return std::clamp((touch * kWhole + pixels - 1) / pixels, kWhole, kMostStretch);
}

}

bool IsFingerControl(DialogControlKind kind)
{
    return IsDialogButton(kind) || IsDialogComboBox(kind) || kind == DialogControlKind::Edit;
}

DialogUnits FingerDialogUnits(const DialogTemplate& dialogTemplate, int touch)
{
    const QFont font = DialogFont(dialogTemplate.fontFace, dialogTemplate.pointSize);
    const DialogUnits plain(font);
    if (touch <= 0)
        return plain;
    int narrowest = std::numeric_limits<int>::max();
    int lowest = std::numeric_limits<int>::max();
    for (const DialogControl& control : dialogTemplate.controls) {
        if (!IsFingerControl(control.kind))
            continue;
        const QRect rect = DialogControlRect(control, plain);
        // Width and height are taken separately, so the two minimums may come from different
        // controls.
        narrowest = std::min(narrowest, rect.width());
        lowest = std::min(lowest, rect.height());
    }
    if (narrowest == std::numeric_limits<int>::max())
        return plain;
    return DialogUnits(font, DialogStretch { Sixteenths(touch, narrowest), Sixteenths(touch, lowest) });
}

QRect FingerSized(const DialogControl& control, QRect rect, int touch)
{
    if (IsFingerControl(control.kind))
        rect.setSize(rect.size().expandedTo(QSize(touch, touch)));
    return rect;
}

void FitComboList(QComboBox* combo, int touch)
{
    // The combo box is the delegate's parent and deletes it, as setItemDelegate takes no
    // ownership.
    if (touch > 0)
        combo->setItemDelegate(new FingerRowDelegate(touch, combo));
}
