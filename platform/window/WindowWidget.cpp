#include "platform/window/WindowWidget.h"

#include "platform/core/Truncate.h"
#include "platform/window/Keyboard.h"
#include "platform/window/WidgetOwner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTouchEvent>

#include <cmath>

WindowWidget::WindowWidget(WidgetOwner* owner, QWidget* parent)
    : QWidget(parent)
    , m_pOwner(owner)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

namespace {

CPoint ToCPoint(const QPointF& position)
{
    const QPoint point = position.toPoint();
    return { point.x(), point.y() };
}

}

CPoint WindowWidget::Stylus(const QPointF& position)
{
    m_stylusPosition = position;
    return ToCPoint(position);
}

std::optional<CPoint> WindowWidget::FineDevicePoint(CPoint point, int ratio) const
{
    if (ToCPoint(m_stylusPosition) != point)
        return std::nullopt;
    const QPointF device = m_stylusPosition * ratio;
    return CPoint { Trunc(std::floor(device.x())), Trunc(std::floor(device.y())) };
}

bool WindowWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepted, so Qt makes no mouse press of the same touch and the tap counts once.
        event->accept();
        return TouchEvent(event);
    default:
        return QWidget::event(event);
    }
}

// A finger is the stylus: its first contact is the tap, its moves drag, and lifting it (or
// the system taking the touch away) ends the drag. Other fingers are ignored.
bool WindowWidget::TouchEvent(QEvent* event)
{
    const auto& touch = static_cast<QTouchEvent&>(*event);
    if (event->type() == QEvent::TouchBegin) {
        if (touch.points().isEmpty())
            return true;
        m_touchId = touch.points().first().id();
        m_touchPoint = Stylus(touch.points().first().position());
        m_pOwner->OnLButtonDown(0, m_touchPoint);
        return true;
    }
    if (m_touchId < 0)
        return true;
    const QEventPoint* finger = nullptr;
    for (const auto& point : touch.points()) {
        if (point.id() == m_touchId)
            finger = &point;
    }
    if (finger && finger->state() == QEventPoint::Updated) {
        m_touchPoint = Stylus(finger->position());
        m_pOwner->OnMouseMove(MK_LBUTTON, m_touchPoint);
    }
    const bool lifted = event->type() != QEvent::TouchUpdate || (finger && finger->state() == QEventPoint::Released);
    if (lifted) {
        if (finger)
            m_touchPoint = Stylus(finger->position());
        m_touchId = -1;
        m_pOwner->OnLButtonUp(0, m_touchPoint);
    }
    return true;
}

void WindowWidget::paintEvent(QPaintEvent*) { m_pOwner->PaintWidget(); }

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_stylusDown = true;
    m_pOwner->OnLButtonDown(0, Stylus(event->position()));
}

// Qt sends moves without a button only with mouse tracking on, which stays off; the check
// keeps a hovering pointer from dragging if it ever is.
void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_stylusDown && (event->buttons() & Qt::LeftButton))
        m_pOwner->OnMouseMove(MK_LBUTTON, Stylus(event->position()));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_stylusDown)
        return;
    m_stylusDown = false;
    m_pOwner->OnLButtonUp(0, Stylus(event->position()));
}

void WindowWidget::keyPressEvent(QKeyEvent* event) { Keyboard::DeliverQtKey(*event, true); }

void WindowWidget::keyReleaseEvent(QKeyEvent* event) { Keyboard::DeliverQtKey(*event, false); }

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    m_pOwner->OnSize(SIZE_RESTORED, event->size().width(), event->size().height());
}
