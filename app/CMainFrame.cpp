/*
 * Builds the main window and answers about, exit and full screen itself, passing other commands on
 * to CFrameWnd. OnCreate loads the tips, builds the command bar from the registered resources and
 * then installs the accelerators, whose commands are routed back through the frame. Entering full
 * screen stores the window's rectangle together with the screen size; leaving compares that size
 * with the current one to choose where the window goes.
 */
#include "app/CMainFrame.h"

#include "dialogs/CAboutDlg.h"
#include "platform/core/Resources.h"
#include "platform/window/CWinApp.h"
#include "platform/window/Keyboard.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/Shell.h"
#include "platform/window/SystemMetrics.h"
#include "res/resource.h"

namespace {

constexpr int kRequestedWidth = 240;
constexpr int kRequestedHeight = 320;
constexpr DWORD kCommandBarStyle = 0x50002800;
constexpr UINT kCommandBarId = 0xE800;
constexpr DWORD kExtraBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED;
// Kept as shipped: seven tips go in order to Options and the six tools; their texts never named the buttons.
constexpr UINT kTipIds[]
    = { IDS_TIP_NEW, IDS_TIP_FILE, IDS_TIP_HELP, IDS_TIP_CUT, IDS_TIP_COPY, IDS_TIP_PASTE, IDS_TIP_ABOUT };
constexpr int kStringCapacity = 255;

}

CMainFrame::CMainFrame() = default;

std::span<const CommandEntry<CMainFrame>> CMainFrame::CommandMap()
{
    // Static, because the returned span only points at the table and is used after this function
    // has ended.
    static constexpr CommandEntry<CMainFrame> map[] = {
        { IDM_ABOUT_HELP, &CMainFrame::OnAboutHelp },
        { IDM_EXIT, &CMainFrame::OnExit },
        { IDM_FULL_SCREEN, &CMainFrame::ToggleFullScreen },
    };
    return map;
}

BOOL CMainFrame::OnCmdMsg(UINT id) { return DispatchCommand(this, CommandMap(), id) || CFrameWnd::OnCmdMsg(id); }

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Size and position are set before the base call so that it works on them; the title is set
    // after it, so nothing the base puts there remains.
    cs.cx = kRequestedWidth;
    cs.cy = kRequestedHeight;
    cs.x = 0;
    cs.y = 0;
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Kept as shipped: the window has always been titled "Tessmark", not Gradix.
    cs.title = "Tessmark";
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    // The texts must be in place before CreateCommandBar passes their address to the bar.
    for (size_t i = 0; i < m_tipTexts.size(); ++i)
        m_tipTexts[i] = LoadTipText(kTipIds[i]);
    if (!CreateCommandBar())
        return -1;
    m_cmdBar.SetBarStyle(m_cmdBar.GetBarStyle() | kExtraBarStyle);
    // Kept as shipped: only Ctrl+N and Ctrl+O have handlers; the other six keys reach none.
    PlatformSession::Current().SessionKeyboard().SetAccelerators(
        { { 'N', ID_FILE_NEW }, { 'O', ID_FILE_OPEN }, { 'S', ID_FILE_SAVE }, { 'Q', ID_APP_EXIT },
            { 'Z', ID_EDIT_UNDO }, { 'X', ID_EDIT_CUT }, { 'C', ID_EDIT_COPY }, { 'V', ID_EDIT_PASTE } },
        [this](UINT command) { RouteCommand(command); });
    return 0;
}

BOOL CMainFrame::CreateCommandBar()
{
    // The chain stops at the first step that fails, and OnCreate then gives up the window with -1.
    // The last message carries a count of 7 and a pointer to std::string objects, not to character
    // arrays.
    return m_cmdBar.Create(this, kCommandBarStyle, kCommandBarId) && m_cmdBar.InsertMenuBar(IDR_MAINFRAME, 0xFFFF)
        && m_cmdBar.AddAdornments(0) && m_cmdBar.LoadToolBar(IDR_MAINFRAME)
        && m_cmdBar.SendMessage(TB_SETTOOLTIPS, m_tipTexts.size(), reinterpret_cast<LPARAM>(m_tipTexts.data()));
}

std::string CMainFrame::LoadTipText(UINT id)
{
    // One byte longer than the count given to LoadString and zeroed, so a text of 255 characters
    // still ends in a zero and an unwritten buffer gives an empty string.
    char buffer[kStringCapacity + 1] {};
    LoadString(id, buffer, kStringCapacity);
    return buffer;
}

void CMainFrame::ToggleFullScreen()
{
    if (m_bFullScreen)
        LeaveFullScreen();
    else
        EnterFullScreen();
}

int CMainFrame::EnterFullScreen()
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Must come before SetWindowPos, or the full-screen rectangle would be saved as the place to
    // return to. For the same reason, enter only while the flag is clear, as ToggleFullScreen
    // does.
    GetWindowRect(&m_rcSaved);
    m_savedScreen = { width, height };
    SetWindowPos(&wndTop, 0, 0, width, height, SWP_FRAMECHANGED);
    SHFullScreen(this, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON);
    m_cmdBar.ShowWindow(SW_HIDE);
    m_bFullScreen = 1;
    return 1;
}

int CMainFrame::LeaveFullScreen()
{
    // Entered at 240 x 320 and left at 320 x 240, the sizes differ and PlaceOnScreen decides. The
    // same happens if full screen was never entered, as the saved size is then 0 x 0.
    SHFullScreen(this, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON);
    m_bFullScreen = 0;
    // A screen resized in full screen leaves the saved place behind: the frame goes where a start
    // at the new size puts it.
    if (m_savedScreen == std::pair { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) })
        SetWindowPos(&wndTop, m_rcSaved.left, m_rcSaved.top, m_rcSaved.Width(), m_rcSaved.Height(), SWP_FRAMECHANGED);
    else
        PlaceOnScreen();
    m_cmdBar.ShowWindow(SW_SHOW);
    return 1;
}

void CMainFrame::OnAboutHelp() { CAboutDlg::Run(); }

void CMainFrame::OnExit() { PostQuitMessage(0); }
