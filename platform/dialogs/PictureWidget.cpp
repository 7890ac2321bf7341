/*
 * Paints an owned bitmap inside a sunken frame. ImageRect decides both where it goes and whether
 * there is anything to draw, so painting relies on it for the null checks.
 */
#include "platform/dialogs/PictureWidget.h"

#include "platform/gdi/CBitmap.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr int kFrameLineWidth = 2;
// The frame's two tones, both visible on the dialog's white.
const QColor kFrameShadow(0x60, 0x60, 0x60);
const QColor kFrameLight(0xb8, 0xb8, 0xb8);
}

PictureWidget::PictureWidget(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kFrameLineWidth);
    QPalette tones = palette();
    tones.setColor(QPalette::Dark, kFrameShadow);
    tones.setColor(QPalette::Light, kFrameLight);
    setPalette(tones);
}

// Defined here, where CBitmap is complete, as unique_ptr needs to delete it.
PictureWidget::~PictureWidget() = default;

std::unique_ptr<CBitmap> PictureWidget::SetBitmap(std::unique_ptr<CBitmap> bitmap)
{
    // After the swap the parameter holds the previous bitmap, which passes to the caller.
    std::swap(m_pBitmap, bitmap);
    update();
    return bitmap;
}

QRect PictureWidget::ImageRect() const
{
    if (!m_pBitmap || !m_pBitmap->Image())
        return {};
    const QRect inside = contentsRect();
    QSize size = m_pBitmap->Image()->size();
    // Shrinks only: in a 100 x 100 space a 200 x 50 image becomes 100 x 25, while a 40 x 40 one
    // keeps its size.
    if (size.width() > inside.width() || size.height() > inside.height())
        size.scale(inside.size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(inside.center());
    return rect;
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect target = ImageRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *m_pBitmap->Image());
}
