#include "platform/window/CommandBarStyle.h"

#include "platform/window/ScreenStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolButton>

namespace {

// The padding around a button's picture or text, left and right, top and bottom.
constexpr int kPadX = 3;
constexpr int kPadY = 1;
// What Qt adds around a flat tool button's contents besides its padding.
constexpr QSize kFlatButtonExtra(3, 3);
// The square in the button's bottom right corner that the menu's arrow is centred in, whatever
// the button's height.
constexpr int kMenuArrowBox = 13;

}

CommandBarStyle::CommandBarStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void CommandBarStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || !button) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const ScreenStyle::CommandBarColours colours = ScreenStyle::BarColours();
    const bool down = button->state & (State_Sunken | State_On);
    QStyleOptionToolButton label(*button);
    label.rect = button->rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    const QColor ground = down ? colours.pressed : colours.button;
    for (auto role : { QPalette::Button, QPalette::Window })
        label.palette.setColor(role, ground);
    if (colours.text.isValid())
        for (auto role : { QPalette::ButtonText, QPalette::WindowText, QPalette::Text })
            label.palette.setColor(role, colours.text);
    painter->fillRect(button->rect, ground);
    baseStyle()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
    if (!(button->features & QStyleOptionToolButton::HasMenu))
        return;
    label.rect = QStyle::alignedRect(
        button->direction, Qt::AlignRight | Qt::AlignBottom, QSize(kMenuArrowBox, kMenuArrowBox), button->rect);
    baseStyle()->drawPrimitive(PE_IndicatorArrowDown, &label, painter, widget);
}

QSize CommandBarStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const
{
    if (type != CT_ToolButton)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    return contents + kFlatButtonExtra + QSize(2 * kPadX, 2 * kPadY);
}
