/*
 * Backs a window object with a Qt widget that it owns, and turns the classic window calls into
 * calls on that widget. AttachWidget comes first; without a widget the calls change nothing on
 * screen and return FALSE or an empty result. The widget can also die first, deleted by its Qt
 * parent, and the pointer is then cleared. Timers are kept apart from the widget, one per id, and
 * report through OnTimer.
 */
#include "platform/window/CWnd.h"

#include "platform/core/Saturate.h"
#include "platform/window/DevicePixels.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/WindowWidget.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

// Only its address counts: SetWindowPos compares against it to decide whether to raise the window.
const CWnd CWnd::wndTop;

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (!m_pWidget)
        return;
    QWidget* widget = m_pWidget;
    m_pWidget = nullptr;
    // The handler set by AttachWidget writes to this object, so it must be gone before the delete
    // emits the signal.
    QObject::disconnect(widget, &QObject::destroyed, nullptr, nullptr);
    delete widget;
}

void CWnd::AttachWidget(QWidget* widget)
{
    m_pWidget = widget;
    QObject::connect(widget, &QObject::destroyed, [this] { m_pWidget = nullptr; });
}

// The caller becomes the owner; the destructor then leaves the widget alone.
QWidget* CWnd::DetachWidget()
{
    QWidget* widget = m_pWidget;
    m_pWidget = nullptr;
    if (widget)
        QObject::disconnect(widget, &QObject::destroyed, nullptr, nullptr);
    return widget;
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT)
{
    if (!m_pWidget)
        return FALSE;
    m_pWidget->setGeometry(x, y, width, height);
    if (insertAfter == &wndTop)
        m_pWidget->raise();
    return TRUE;
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_pWidget)
        return FALSE;
    // isHidden looks at the widget's own state, so a shown child of a hidden parent counts as
    // visible here, unlike in IsWindowVisible.
    const BOOL wasVisible = !m_pWidget->isHidden();
    m_pWidget->setVisible(command != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_pWidget && m_pWidget->isVisible(); }

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!m_pWidget) {
        *rect = {};
        return;
    }
    QPoint origin = m_pWidget->pos();
    // pos() is relative to the direct parent, so a deeper widget, such as a view in its frame, is
    // mapped up to the screen's coordinates.
    if (auto* screen = DeviceScreen::Instance(); screen && m_pWidget->parentWidget() != screen)
        origin = m_pWidget->mapTo(screen, QPoint(0, 0));
    *rect = { origin.x(), origin.y(), origin.x() + m_pWidget->width(), origin.y() + m_pWidget->height() };
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = m_pWidget ? CRect { 0, 0, m_pWidget->width(), m_pWidget->height() } : CRect {};
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_pWidget)
        m_pWidget->setWindowTitle(QString::fromStdString(text));
}

void CWnd::Invalidate(BOOL)
{
    m_bInvalid = TRUE;
    if (m_pWidget)
        m_pWidget->update();
}

void CWnd::UpdateWindow()
{
    if (m_bInvalid && m_pWidget && m_pWidget->isVisible())
        m_pWidget->repaint();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_pWidget)
        return FALSE;
    const BOOL wasDisabled = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(enable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_pWidget && m_pWidget->isEnabled(); }

CWnd* CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
    return nullptr;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, std::nullptr_t)
{
    // Zero is the failure result, so it cannot be an id.
    if (id == 0)
        return 0;
    auto& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { OnTimer(id); });
    }
    // An id already in use restarts with the new interval. QTimer takes an int: 3000000000 becomes
    // 2147483647 instead of turning negative.
    timer->start(static_cast<int>(std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, std::numeric_limits<int>::max())));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return FALSE;
    // OnTimer may kill its own timer: the timer is deleted once its signal has returned.
    found->second->stop();
    // Released before the erase, which would otherwise delete it at once.
    found->second.release()->deleteLater();
    m_timers.erase(found);
    return TRUE;
}

int CWnd::DevicePixelRatio() const { return m_pWidget ? WholeDevicePixelRatio(*m_pWidget) : 1; }

CPoint CWnd::DevicePoint(CPoint point) const
{
    const int ratio = DevicePixelRatio();
    if (ratio == 1)
        return point;
    if (const auto* widget = dynamic_cast<const WindowWidget*>(m_pWidget)) {
        if (const std::optional<CPoint> fine = widget->FineDevicePoint(point, ratio))
            return *fine;
    }
    // At ratio 2, (10, 7) becomes (20, 14); the 64-bit product cannot overflow before it is
    // clamped.
    return { ClampToInt(std::int64_t { point.x } * ratio), ClampToInt(std::int64_t { point.y } * ratio) };
}

void CWnd::OnLButtonDown(UINT, CPoint) { }
void CWnd::OnMouseMove(UINT, CPoint) { }
void CWnd::OnLButtonUp(UINT, CPoint) { }
void CWnd::OnTimer(UINT_PTR) { }
void CWnd::OnKeyDown(UINT, UINT, UINT) { }
void CWnd::OnKeyUp(UINT, UINT, UINT) { }
LRESULT CWnd::OnHotKey(WPARAM, LPARAM) { return 0; }
void CWnd::OnSize(UINT, int, int) { }
void CWnd::OnDisplayChange(UINT, int, int) { }
void CWnd::OnSettingChange(UINT, const char*) { }
