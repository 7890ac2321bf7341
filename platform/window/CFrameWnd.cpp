#include "platform/window/CFrameWnd.h"

#include "platform/window/CView.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowWidget.h"

#include <QVBoxLayout>

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd()
{
    // The view gives up its keys and hotkeys while it is still whole.
    if (m_pView)
        m_pView->Activate(FALSE);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(std::function<std::unique_ptr<CView>()> createView, CDocument* document)
{
    m_createView = std::move(createView);
    m_pDocument = document;
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return FALSE;

    auto* screen = DeviceScreen::Instance();
    auto* widget = new WindowWidget(this, screen);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AttachWidget(widget);
    SetWindowText(cs.title);
    // The handheld shell places a main window in the work area below its task bar,
    // whatever size the window asks for.
    const QRect workArea = screen ? screen->WorkArea() : QRect(cs.x, cs.y, cs.cx, cs.cy);
    widget->setGeometry(workArea);
    if (screen)
        screen->SetTitle(QString::fromStdString(cs.title));
    return OnCreate(&cs) == 0;
}

int CFrameWnd::OnCreate(CREATESTRUCT*)
{
    m_pView = m_createView ? m_createView() : nullptr;
    if (!m_pView || !m_pView->Create(this, m_pDocument))
        return -1;
    static_cast<QVBoxLayout*>(Widget()->layout())->addWidget(m_pView->Widget(), 1);
    return 0;
}

void CFrameWnd::InitialUpdateFrame()
{
    if (m_pView)
        m_pView->Activate(TRUE);
}

CRect CFrameWnd::ScreenArea() const
{
    if (IsFullScreen())
        return { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
    CRect window;
    GetWindowRect(&window);
    return window;
}

BOOL CFrameWnd::RouteCommand(UINT id)
{
    if (m_pView && m_pView->OnCmdMsg(id))
        return TRUE;
    if (OnCmdMsg(id))
        return TRUE;
    auto* app = AfxGetApp();
    return app && app->OnCmdMsg(id);
}
