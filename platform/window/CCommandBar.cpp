#include "platform/window/CCommandBar.h"

#include "platform/core/Resources.h"
#include "platform/gdi/DefaultFont.h"
#include "platform/gdi/ImageFormat.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CommandBarStyle.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/TouchChrome.h"
#include "platform/window/TouchTarget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kButtonPadding = 3;

// An item as it was made: what it is given back when the bar is wide enough again.
struct BarItem {
    QToolButton* button;
    int minimumWidth;
    QSize iconSize;

    int NaturalWidth() const { return std::max(button->sizeHint().width(), minimumWidth); }

    void SetWidth(int width, bool natural)
    {
        button->setMinimumWidth(natural ? minimumWidth : width);
        button->setMaximumWidth(natural ? QWIDGETSIZE_MAX : width);
        const int side = std::min(iconSize.width(), width - 2 * kButtonPadding);
        button->setIconSize(natural ? iconSize : QSize(side, side));
    }
};

}

struct CCommandBar::Impl : QObject {
    Impl(CFrameWnd* owner, QWidget* itemRow)
        : frame(owner)
        , row(itemRow)
        , layout(new QHBoxLayout(itemRow))
    {
    }

    CFrameWnd* frame { nullptr };
    // The buttons' look, shared by the bar's buttons and owned by the bar.
    CommandBarStyle* style { new CommandBarStyle };
    // The items side by side at their own sizes. The bar does not lay the row out, so on a
    // desktop a bar narrower than the row cuts the last items off instead of squeezing them
    // all; where a finger works the screen every item must stay in reach, and they shrink.
    QWidget* row { nullptr };
    QHBoxLayout* layout { nullptr };
    std::vector<BarItem> items;

    void Add(QToolButton* button)
    {
        layout->addWidget(button);
        items.push_back({ button, button->minimumWidth(), button->iconSize() });
        FitToBar();
    }

    void FitToBar()
    {
        std::vector<int> natural;
        for (const BarItem& item : items)
            natural.push_back(item.NaturalWidth());
        const int gaps = layout->spacing() * std::max(0, static_cast<int>(items.size()) - 1);
        const QMargins margins = layout->contentsMargins();
        const int available = row->parentWidget()->width() - margins.left() - margins.right() - gaps;
        const std::vector<int> widths = TouchTargetPixels() > 0 ? TouchChrome::FitRow(natural, available) : natural;
        for (size_t i = 0; i < items.size(); ++i)
            items[i].SetWidth(widths[i], widths[i] == natural[i]);
        row->adjustSize();
    }

    // The bar's ground with a line along its bottom.
    static void PaintGround(QWidget* bar)
    {
        const ScreenStyle::CommandBarColours colours = ScreenStyle::BarColours();
        QPainter painter(bar);
        painter.fillRect(bar->rect(), colours.ground);
        painter.fillRect(0, bar->height() - 1, bar->width(), 1, colours.line);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == row->parentWidget())
            FitToBar();
        if (event->type() == QEvent::Paint && watched == row->parentWidget()) {
            PaintGround(row->parentWidget());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

namespace {

QToolButton* MakeButton(QWidget* bar, QStyle* style)
{
    auto* button = new QToolButton(bar);
    button->setStyle(style);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFont(DefaultFont());
    button->setFixedHeight(TouchChrome::BarHeight(CCommandBar::kHeight) - 2);
    TouchChrome::FitControl(button);
    return button;
}

// A finger-sized button shows its picture larger, taken from the strip drawn larger for it
// where there is one, so that it is drawn at its new size instead of stretched.
QIcon Picture(const QPixmap& strip, const QPixmap& large, int index, int size, int shown)
{
    // A strip is one line of square pictures: index 3 at size 16 starts at x = 48.
    if (shown == size || large.isNull())
        return QIcon(strip.copy(index * size, 0, size, size));
    // The large strip's height gives the side of its pictures: with a height of 48, index 2 starts
    // at x = 96.
    const int largeSize = large.height();
    return QIcon(large.copy(index * largeSize, 0, largeSize, largeSize));
}

}

CCommandBar::CCommandBar() = default;

CCommandBar::~CCommandBar() = default;

BOOL CCommandBar::Create(CFrameWnd* parent, DWORD, UINT)
{
    if (!parent || !parent->Widget() || m_pImpl)
        return FALSE;
    auto* bar = new QWidget(parent->Widget());
    bar->setFixedHeight(TouchChrome::BarHeight(kHeight));
    bar->setAutoFillBackground(true);
    auto* row = new QWidget(bar);
    m_pImpl = std::make_unique<Impl>(parent, row);
    m_pImpl->style->setParent(bar);
    bar->installEventFilter(m_pImpl.get());
    m_pImpl->layout->setContentsMargins(2, 0, 2, 1);
    m_pImpl->layout->setSpacing(1);
    m_pImpl->layout->setSizeConstraint(QLayout::SetFixedSize);
    if (auto* frameLayout = qobject_cast<QVBoxLayout*>(parent->Widget()->layout()))
        frameLayout->insertWidget(0, bar);
    AttachWidget(bar);
    return TRUE;
}

BOOL CCommandBar::InsertMenuBar(UINT menuBarId, int)
{
    const MenuBarResource* menuBar = Resources::FindMenuBar(menuBarId);
    const MenuResource* menu = menuBar ? Resources::FindMenu(menuBar->menuId) : nullptr;
    if (!m_pImpl || !menu)
        return FALSE;
    char label[256];
    LoadString(menuBar->labelStringId, label, sizeof label);
    auto* button = MakeButton(m_pImpl->row, m_pImpl->style);
    button->setText(QString::fromUtf8(label));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* popup = new QMenu(button);
    popup->setFont(DefaultFont());
    TouchChrome::FitMenu(popup);
    for (const auto& item : menu->items) {
        if (item.command == 0) {
            popup->addSeparator();
            continue;
        }
        CFrameWnd* frame = m_pImpl->frame;
        QObject::connect(popup->addAction(QString::fromStdString(item.text)), &QAction::triggered,
            [frame, command = item.command] { frame->RouteCommand(command); });
    }
    // The menu takes its sheet when it first opens: at start-up no widget has one, and Qt's
    // style-sheet style stays unloaded.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup] {
        if (popup->styleSheet().isEmpty())
            ScreenStyle::Follow(popup, [popup] { popup->setStyleSheet(ScreenStyle::CommandBarMenuSheet()); });
    });
    button->setMenu(popup);
    m_pImpl->Add(button);
    ApplyToolTips();
    return TRUE;
}

BOOL CCommandBar::AddAdornments(DWORD) { return m_pImpl != nullptr; }

BOOL CCommandBar::LoadToolBar(UINT toolBarId)
{
    const ToolBarResource* toolBar = Resources::FindToolBar(toolBarId);
    const int bitmapId = toolBar ? toolBar->bitmapId : 0;
    const QPixmap strip = QPixmap::fromImage(ReadBuiltInPng(QStringLiteral(":/bitmaps/%1.png").arg(bitmapId)));
    if (!m_pImpl || !toolBar || strip.isNull())
        return FALSE;
    const QPixmap large = QPixmap::fromImage(ReadBuiltInPng(QStringLiteral(":/bitmaps/%1-large.png").arg(bitmapId)));
    const int size = toolBar->buttonSize;
    const int shown = TouchChrome::PictureSide(size);
    for (size_t i = 0; i < toolBar->commands.size(); ++i) {
        auto* button = MakeButton(m_pImpl->row, m_pImpl->style);
        button->setIcon(Picture(strip, large, static_cast<int>(i), size, shown));
        button->setIconSize(QSize(shown, shown));
        CFrameWnd* frame = m_pImpl->frame;
        QObject::connect(
            button, &QToolButton::clicked, [frame, command = toolBar->commands[i]] { frame->RouteCommand(command); });
        m_pImpl->Add(button);
    }
    ApplyToolTips();
    return TRUE;
}

void CCommandBar::SetBarStyle(DWORD style)
{
    m_dwStyle = style;
    ApplyToolTips();
}

LRESULT CCommandBar::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A count of zero with a null address is accepted and clears the texts; a null address with a
    // count is refused because it would be read.
    if (message != TB_SETTOOLTIPS || !m_pImpl || (wParam && !lParam))
        return 0;
    const auto* texts = reinterpret_cast<const std::string*>(lParam);
    // The texts are copied, so the sender's array need only last for this call.
    m_toolTips.assign(texts, texts + wParam);
    ApplyToolTips();
    return 1;
}

std::vector<std::string> CCommandBar::ToolTips() const { return m_toolTips; }

// The bar hands its texts to its items in order; they show only with the tooltip style.
void CCommandBar::ApplyToolTips()
{
    if (!m_pImpl)
        return;
    const bool show = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    for (size_t i = 0; i < m_pImpl->items.size(); ++i) {
        const bool hasText = show && i < m_toolTips.size();
        m_pImpl->items[i].button->setToolTip(hasText ? QString::fromStdString(m_toolTips[i]) : QString());
    }
}
