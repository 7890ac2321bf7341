#include "platform/window/WindowWidget.h"

#include "platform/window/CWnd.h"
#include "platform/window/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTouchEvent>

WindowWidget::WindowWidget(CWnd* owner, QWidget* parent)
    : QWidget(parent)
    , m_pOwner(owner)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool WindowWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin: {
        // A finger is the stylus: its first contact is the tap.
        const auto& touch = static_cast<QTouchEvent&>(*event);
        if (!touch.points().isEmpty()) {
            const QPoint point = touch.points().first().position().toPoint();
            m_pOwner->OnLButtonDown(0, CPoint { point.x(), point.y() });
        }
        event->accept();
        return true;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepted, so Qt makes no mouse press of the same touch and the tap counts once.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void WindowWidget::paintEvent(QPaintEvent*) { m_pOwner->PaintWidget(); }

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    m_pOwner->OnLButtonDown(0, CPoint { point.x(), point.y() });
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!Keyboard::DeliverQtKey(*event, true))
        QWidget::keyPressEvent(event);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!Keyboard::DeliverQtKey(*event, false))
        QWidget::keyReleaseEvent(event);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    m_pOwner->OnSize(SIZE_RESTORED, event->size().width(), event->size().height());
}
