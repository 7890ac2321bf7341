#include "platform/window/CView.h"

#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/Keyboard.h"
#include "platform/window/WindowWidget.h"

#include <QImage>
#include <QPainter>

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

}

CView::CView() = default;
CView::~CView() = default;

BOOL CView::Create(CFrameWnd* frame, CDocument* document)
{
    m_pDocument = document;
    auto* widget = new WindowWidget(this, frame->Widget());
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    AttachWidget(widget);
    Invalidate();
    return TRUE;
}

void CView::Activate(BOOL activate)
{
    if (activate) {
        Keyboard::SetKeyTarget(this);
        SetFocus();
    } else {
        Keyboard::SetKeyTarget(nullptr);
    }
    OnActivateView(activate, this, this);
}

void CView::OnActivateView(BOOL, CView*, CView*) { }

void CView::PaintWidget()
{
    CWnd::PaintWidget();
    QImage& canvas = Canvas(Widget()->size());
    {
        CDC dc(&canvas, RGB(255, 255, 255));
        OnDraw(&dc);
        if (CDC::IsTraceRecording())
            s_lastPaintTrace = dc.Trace();
    }
    QPainter(Widget()).drawImage(0, 0, canvas);
}

const std::vector<std::string>& CView::LastPaintTrace() { return s_lastPaintTrace; }
