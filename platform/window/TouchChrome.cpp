#include "platform/window/TouchChrome.h"

#include "platform/window/TouchTarget.h"

#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

constexpr int kBarSpare = 2;

// The menu's own style, with items as high as a finger needs.
class FingerMenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        const QSize natural = QProxyStyle::sizeFromContents(type, option, size, widget);
        return type == CT_MenuItem ? TouchChrome::MenuItemSize(option, natural) : natural;
    }
};

}

int TouchChrome::BarHeight(int desktopHeight)
{
    const int touch = TouchTargetPixels();
    return touch > 0 ? std::max(desktopHeight, touch + kBarSpare) : desktopHeight;
}

QSize TouchChrome::AtLeastTouchSize(QSize size)
{
    const int touch = TouchTargetPixels();
    return size.expandedTo(QSize(touch, touch));
}

void TouchChrome::FitControl(QWidget* control)
{
    if (TouchTargetPixels() > 0)
        control->setMinimumSize(AtLeastTouchSize(control->minimumSize()));
}

QSize TouchChrome::MenuItemSize(const QStyleOption* option, QSize size)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType == QStyleOptionMenuItem::Separator)
        return size;
    return QSize(size.width(), std::max(size.height(), TouchTargetPixels()));
}

void TouchChrome::FitMenu(QMenu* menu)
{
    if (TouchTargetPixels() == 0)
        return;
    auto* style = new FingerMenuStyle();
    style->setParent(menu);
    menu->setStyle(style);
}
