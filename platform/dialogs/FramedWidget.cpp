/*
 * Outlines a framed window along its outermost pixels, and paints nothing otherwise.
 */
#include "platform/dialogs/FramedWidget.h"

#include "platform/window/ShellColours.h"

#include <QPainter>

void FramedWidget::paintEvent(QPaintEvent*)
{
    if (!m_bFramed)
        return;
    QPainter painter(this);
    painter.setPen(kShellBlue);
    // A one-pixel pen reaches one pixel beyond the rectangle's size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
