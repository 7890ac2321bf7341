/*
 * Gives dialog controls the Fusion style with its own radio indicator and combo box arrow sizes.
 * Each override answers the few cases it changes and passes the rest to QProxyStyle. One shared
 * instance is created at first use and not deleted, since widgets keep a pointer to their style
 * without owning it.
 */
#include "platform/dialogs/DialogStyle.h"

#include "platform/window/TouchTarget.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace {
constexpr int kRadioIndicatorSize = 11;
constexpr int kRadioLabelSpacing = 4;
constexpr int kComboFrameWidth = 1;
constexpr int kComboArrowWidth = 8;
constexpr int kComboTextIndent = 1;

QRect ComboSubControlRect(const QStyleOptionComboBox& combo, QStyle::SubControl subControl)
{
    const QRect inside = combo.rect.adjusted(kComboFrameWidth, kComboFrameWidth, -kComboFrameWidth, -kComboFrameWidth);
    switch (subControl) {
    case QStyle::SC_ComboBoxArrow:
        // QRect::right() is the last column inside, hence the + 1: in a box 60 wide from x = 0,
        // the inside ends at 58 and the arrow covers 51 to 58.
        return QRect(inside.right() - kComboArrowWidth + 1, inside.top(), kComboArrowWidth, inside.height());
    case QStyle::SC_ComboBoxEditField: {
        // A typed-in field brings its own margins; a list's label gets a pixel of indent.
        const int indent = combo.editable ? 0 : kComboTextIndent;
        return inside.adjusted(indent, 0, -kComboArrowWidth, 0);
    }
    case QStyle::SC_ComboBoxFrame:
        return combo.rect;
    default:
        // A null rectangle tells subControlRect to ask the base style.
        return {};
    }
}
}

DialogStyle::DialogStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

DialogStyle* DialogStyle::Instance()
{
    static DialogStyle* s_pStyle = new DialogStyle();
    return s_pStyle;
}

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return kRadioIndicatorSize;
    case PM_RadioButtonLabelSpacing:
        return kRadioLabelSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect DialogStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QRect rect = ComboSubControlRect(*combo, subControl);
            if (!rect.isNull())
                return visualRect(combo->direction, combo->rect, rect);
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect DialogStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // QRadioButton tests a press against this rectangle, so returning the whole option rect makes
    // all of the button answer.
    if (element == SE_RadioButtonClickRect && TouchTargetPixels() > 0)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}
