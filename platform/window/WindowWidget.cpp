#include "platform/window/WindowWidget.h"

#include "platform/window/CWnd.h"
#include "platform/window/Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>

WindowWidget::WindowWidget(CWnd* owner, QWidget* parent)
    : QWidget(parent)
    , m_pOwner(owner)
{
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
