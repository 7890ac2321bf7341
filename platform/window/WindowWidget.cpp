#include "platform/window/WindowWidget.h"

#include "platform/core/Truncate.h"
#include "platform/window/Keyboard.h"
#include "platform/window/PlatformSession.h"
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

// How far a rounded point lies from its place at most.
constexpr double kRounding = 0.5;
// The steps of a pixel in Wayland's fixed-point positions.
constexpr double kWaylandSteps = 256.0;

CPoint ToCPoint(const QPointF& position)
{
    const QPoint point = position.toPoint();
    return { point.x(), point.y() };
}

}

CPoint WindowWidget::Stylus(const QPointF& position, const QPointF& scenePosition)
{
    m_stylusPosition = FinePosition(position, scenePosition);
    return ToCPoint(position);
}

// Qt hands a widget its press at a whole pixel, rounded, but keeps the window system's fraction
// in the point's place in the window: taken from there when it agrees with the rounded one (an
// event a test sends straight to the widget has its own point as its place in the window).
QPointF WindowWidget::FinePosition(const QPointF& position, const QPointF& scenePosition) const
{
    const QPointF fine = mapFrom(window(), scenePosition);
    const QPointF apart = fine - position;
    return std::abs(apart.x()) <= kRounding && std::abs(apart.y()) <= kRounding ? fine : position;
}

std::optional<CPoint> WindowWidget::FineDevicePoint(CPoint point, int ratio) const
{
    if (ToCPoint(m_stylusPosition) != point)
        return std::nullopt;
    // Wayland gives positions to 1/256 of a pixel, rounded: a third of a pixel may come a step
    // short of the display pixel it names.
    const double slack = ratio / kWaylandSteps;
    const QPointF device = m_stylusPosition * ratio;
    return CPoint { Trunc(std::floor(device.x() + slack)), Trunc(std::floor(device.y() + slack)) };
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
        m_touchPoint = Stylus(touch.points().first().position(), touch.points().first().scenePosition());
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
        m_touchPoint = Stylus(finger->position(), finger->scenePosition());
        m_pOwner->OnMouseMove(MK_LBUTTON, m_touchPoint);
    }
    const bool lifted = event->type() != QEvent::TouchUpdate || (finger && finger->state() == QEventPoint::Released);
    if (lifted) {
        if (finger)
            m_touchPoint = Stylus(finger->position(), finger->scenePosition());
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
    m_pOwner->OnLButtonDown(0, Stylus(event->position(), event->scenePosition()));
}

// Qt sends moves without a button only with mouse tracking on, which stays off; the check
// keeps a hovering pointer from dragging if it ever is.
void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_stylusDown && (event->buttons() & Qt::LeftButton))
        m_pOwner->OnMouseMove(MK_LBUTTON, Stylus(event->position(), event->scenePosition()));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_stylusDown)
        return;
    m_stylusDown = false;
    // Qt sends no move that stays on the same whole pixel, though the window system moved the
    // stylus by a fraction (one display pixel at scale 2): the lift tells where it went.
    const QPointF lifted = FinePosition(event->position(), event->scenePosition());
    if (lifted != m_stylusPosition && ToCPoint(lifted) == ToCPoint(m_stylusPosition))
        m_pOwner->OnMouseMove(MK_LBUTTON, Stylus(event->position(), event->scenePosition()));
    m_pOwner->OnLButtonUp(0, Stylus(event->position(), event->scenePosition()));
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    PlatformSession::Current().SessionKeyboard().DeliverQtKey(*event, true);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event)
{
    PlatformSession::Current().SessionKeyboard().DeliverQtKey(*event, false);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    m_pOwner->OnSize(SIZE_RESTORED, event->size().width(), event->size().height());
}
