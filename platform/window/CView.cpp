#include "platform/window/CView.h"

#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/Keyboard.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/WindowWidget.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <optional>

namespace {

std::vector<std::string> s_lastPaintTrace;

// The pixels a paint draws into, kept from one paint to the next while the size stays the same.
QImage& Canvas(QSize size)
{
    static QImage s_canvas;
    if (s_canvas.size() != size)
        s_canvas = QImage(size, QImage::Format_RGB32);
    return s_canvas;
}

// Every pixel a view draws is opaque, so it lands the same in either of these.
bool TakesPixelsAsDrawn(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Where the painter puts the widget's top-left pixel, when it moves the widget by whole pixels and
// neither scales nor turns it.
std::optional<QPoint> WholePixelOffset(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    constexpr double kFarthest = 1 << 24;
    if (transform.type() > QTransform::TxTranslate || !(std::abs(transform.dx()) < kFarthest)
        || !(std::abs(transform.dy()) < kFarthest))
        return std::nullopt;
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (QPointF(offset) != QPointF(transform.dx(), transform.dy()))
        return std::nullopt;
    return offset;
}

// The widget's own pixels, when its painter writes straight into an image of 32-bit pixels, unscaled,
// and may touch every one of them: painting there saves copying a whole canvas each paint.
std::optional<QImage> PixelsUnder(QPainter& painter, QSize size)
{
    const QPaintEngine* engine = painter.isActive() ? painter.paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping() || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const std::optional<QPoint> offset = WholePixelOffset(painter);
    if (!offset || !TakesPixelsAsDrawn(image->format()) || image->devicePixelRatio() != 1.0)
        return std::nullopt;
    const QRect area(*offset, size);
    const QRegion clip = engine->systemClip();
    if (!image->rect().contains(area) || !(clip.isEmpty() || QRegion(area).subtracted(clip).isEmpty()))
        return std::nullopt;
    uchar* first = image->bits() + area.top() * image->bytesPerLine() + area.left() * 4;
    return QImage(first, size.width(), size.height(), image->bytesPerLine(), image->format());
}

}

CView::CView() = default;
CView::~CView() = default;

void CView::Create(CFrameWnd* frame, CDocument* document)
{
    m_pDocument = document;
    m_pFrame = frame;
    auto* widget = new WindowWidget(this, frame->Widget());
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    AttachWidget(widget);
    Invalidate();
}

void CView::Activate(BOOL activate)
{
    if (activate) {
        PlatformSession::Current().SessionKeyboard().SetKeyTarget(this);
        SetFocus();
    } else {
        PlatformSession::Current().SessionKeyboard().SetKeyTarget(nullptr);
    }
    OnActivateView(activate, this, this);
}

void CView::OnActivateView(BOOL, CView*, CView*) { }

void CView::PaintWidget()
{
    CWnd::PaintWidget();
    QPainter painter(Widget());
    if (std::optional<QImage> pixels = PixelsUnder(painter, Widget()->size())) {
        painter.end();
        DrawOn(*pixels, 1);
        return;
    }
    QImage& canvas = Canvas(Widget()->size());
    const QImage fine = DrawOn(canvas, DevicePixelRatio());
    painter.drawImage(0, 0, fine.isNull() ? canvas : fine);
}

QImage CView::DrawOn(QImage& pixels, int ratio)
{
    CDC dc(&pixels, Palette::Current());
    dc.SetDevicePixelRatio(ratio);
    OnDraw(&dc);
    if (CDC::IsTraceRecording())
        s_lastPaintTrace = dc.Trace();
    return dc.DevicePicture();
}

const std::vector<std::string>& CView::LastPaintTrace() { return s_lastPaintTrace; }
