#include "platform/window/CFrameWnd.h"

#include "platform/window/CView.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowWidget.h"

#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr UINT kDisplayBitsPerPixel = 32;
}

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd()
{
    if (auto* screen = DeviceScreen::Instance(); screen && m_nScreenSubscription)
        screen->Unsubscribe(m_nScreenSubscription);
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
    if (screen) {
        PlaceOnScreen();
        screen->SetTitle(QString::fromStdString(cs.title));
        FollowScreen();
    } else {
        widget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    }
    return OnCreate(&cs) == 0;
}

void CFrameWnd::PlaceOnScreen()
{
    auto* screen = DeviceScreen::Instance();
    if (!screen || !Widget())
        return;
    Widget()->setGeometry(IsFullScreen() ? screen->rect() : screen->WorkArea());
}

// A new screen size lays the frame, and with it its bars and view, out as a start at that
// size would; a new display places it below the task bar again and asks the view to draw
// for the display.
void CFrameWnd::FollowScreen()
{
    m_nScreenSubscription = DeviceScreen::Instance()->Subscribe([this](DeviceScreen::Change change) {
        // A new display may bring another task bar height, and with it another work area.
        PlaceOnScreen();
        if (!m_pView)
            return;
        if (change == DeviceScreen::Change::DisplayChanged) {
            const QScreen* display = Widget()->screen();
            const QSize pixels = display ? display->geometry().size() * display->devicePixelRatio() : QSize();
            m_pView->OnDisplayChange(kDisplayBitsPerPixel, pixels.width(), pixels.height());
        }
        m_pView->Invalidate();
    });
}

int CFrameWnd::OnCreate(CREATESTRUCT*)
{
    m_pView = m_createView ? m_createView() : nullptr;
    if (!m_pView)
        return -1;
    m_pView->Create(this, m_pDocument);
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
