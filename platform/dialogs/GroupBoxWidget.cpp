/*
 * Draws a titled frame whose top line runs at half the font's height, so the title sits astride
 * it. TitleRect places the text, and painting leaves the line open around that rectangle.
 */
#include "platform/dialogs/GroupBoxWidget.h"

#include <QPainter>

namespace {
constexpr int kTitleIndent = 6;
constexpr int kTitleGap = 2;
const QColor kFrameColor(0x80, 0x80, 0x80);
}

GroupBoxWidget::GroupBoxWidget(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QRect GroupBoxWidget::TitleRect() const
{
    if (m_title.isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    return QRect(kTitleIndent + kTitleGap, 0, metrics.horizontalAdvance(m_title), metrics.height());
}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int lineY = fontMetrics().height() / 2;
    // One less than the widget's size, since drawRect paints a pixel further right and down.
    const QRect frame(0, lineY, width() - 1, height() - 1 - lineY);
    const QRect title = TitleRect();
    painter.setPen(kFrameColor);
    if (title.isEmpty()) {
        painter.drawRect(frame);
        return;
    }
    // The title starts at 6 + 2 = 8, so the line's left piece ends at 6; an open top is why the
    // sides are drawn singly.
    painter.drawLine(frame.topLeft(), QPoint(title.left() - kTitleGap, lineY));
    painter.drawLine(QPoint(title.right() + kTitleGap, lineY), frame.topRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    painter.drawLine(frame.bottomRight(), frame.bottomLeft());
    painter.drawLine(frame.bottomLeft(), frame.topLeft());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_title);
}
