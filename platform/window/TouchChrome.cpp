/*
 * Enlarges bars, texts, pictures and controls for finger use, reading TouchTargetPixels() afresh
 * on each call; where it is 0 the desktop sizes stay and no style is installed. Scroll bars and
 * menus grow through proxy styles that keep the touch size they were fitted with, so a later
 * change of display does not reach them until they are fitted again. FitRow works without the
 * touch size and only shares out width.
 */
#include "platform/window/TouchChrome.h"

#include "platform/gdi/CFont.h"
#include "platform/window/TouchTarget.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kBarSpare = 2;
// A picture takes three quarters of a finger-sized control, leaving it a frame.
constexpr int kPictureShare = 4;
constexpr int kPictureParts = 3;

// The menu's own style, with items as high as a finger needs.
class FingerMenuStyle : public QProxyStyle {
public:
    explicit FingerMenuStyle(int touch)
        : m_nTouch(touch)
    {
    }

    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        QSize natural = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = type == CT_MenuItem ? qstyleoption_cast<const QStyleOptionMenuItem*>(option) : nullptr;
        // The cast gives null for a missing option or one of another type, and the size then stays
        // the base style's.
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
            natural.setHeight(std::max(natural.height(), m_nTouch));
        return natural;
    }

private:
    int m_nTouch;
};

// Scroll bars as wide as a finger needs.
class FingerScrollStyle : public QProxyStyle {
public:
    explicit FingerScrollStyle(int touch)
        : m_nTouch(touch)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int natural = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_ScrollBarExtent ? std::max(natural, m_nTouch) : natural;
    }

private:
    int m_nTouch;
};

}

int TouchChrome::BarHeight(int desktopHeight)
{
    const int touch = TouchTargetPixels();
    return touch > 0 ? std::max(desktopHeight, touch + kBarSpare) : desktopHeight;
}

int TouchChrome::TextPixelSize(int desktopPixelSize)
{
    // TouchPixelMm() gives a pitch even with touch sizing off, so without this check desktop texts
    // could grow too.
    if (TouchTargetPixels() == 0)
        return desktopPixelSize;
    return std::max(desktopPixelSize, CFont::PixelSizeForDigits(TouchTarget::kArmsLengthDigitMm, TouchPixelMm()));
}

QSize TouchChrome::AtLeastTouchSize(QSize size)
{
    const int touch = TouchTargetPixels();
    return size.expandedTo(QSize(touch, touch));
}

int TouchChrome::PictureSide(int desktopSide)
{
    // Multiplied before dividing, so a touch size of 42 gives 126 / 4 = 31; a size of 0 gives 0
    // and the desktop side wins.
    return std::max(desktopSide, TouchTargetPixels() * kPictureParts / kPictureShare);
}

void TouchChrome::FitControl(QWidget* control)
{
    if (TouchTargetPixels() > 0)
        control->setMinimumSize(AtLeastTouchSize(control->minimumSize()));
}

std::vector<int> TouchChrome::FitRow(const std::vector<int>& natural, int available)
{
    // The size check also keeps an empty row from front() and a single control from a division by
    // zero below.
    if (natural.size() < 2 || std::accumulate(natural.begin(), natural.end(), 0) <= available)
        return natural;
    const int rest = static_cast<int>(natural.size()) - 1;
    // For {50, 80, 30, 80} in 170 pixels the share is (170 - 50) / 3 = 40, giving {50, 40, 30,
    // 40}; what the narrow control leaves over is not handed on.
    const int shared = std::max(1, (available - natural.front()) / rest);
    std::vector<int> widths { natural.front() };
    for (auto width = natural.begin() + 1; width != natural.end(); ++width)
        widths.push_back(std::min(*width, shared));
    return widths;
}

void TouchChrome::FitScrollBars(QAbstractScrollArea* area)
{
    const int touch = TouchTargetPixels();
    if (touch == 0)
        return;
    auto* style = new FingerScrollStyle(touch);
    // setStyle() takes no ownership, so the area is made the parent and deletes the style with
    // itself.
    style->setParent(area);
    area->setStyle(style);
    // A style set on a widget does not pass to its children, so each bar is given it as well.
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

void TouchChrome::FitMenu(QMenu* menu)
{
    const int touch = TouchTargetPixels();
    if (touch == 0)
        return;
    auto* style = new FingerMenuStyle(touch);
    style->setParent(menu);
    menu->setStyle(style);
}
