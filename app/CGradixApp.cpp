#include "app/CGradixApp.h"

#include "app/CGradixDoc.h"
#include "app/CGradixResources.h"
#include "app/CMainFrame.h"
#include "dialogs/CAboutDlg.h"
#include "res/resource.h"
#include "view/CGradixView.h"

CGradixApp theApp;

std::span<const CommandEntry<CGradixApp>> CGradixApp::CommandMap()
{
    static constexpr CommandEntry<CGradixApp> map[] = {
        { ID_APP_ABOUT, &CGradixApp::OnAppAbout },
    };
    return map;
}

BOOL CGradixApp::InitInstance()
{
    CGradixResources::Register();
    AddDocTemplate(CSingleDocTemplate::Create<CGradixDoc, CMainFrame, CGradixView>(IDR_MAINFRAME));

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    if (m_bOverlay) {
        StartOverlayAlone();
        return TRUE;
    }
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

BOOL CGradixApp::OnCmdMsg(UINT id) { return DispatchCommand(this, CommandMap(), id) || CWinApp::OnCmdMsg(id); }

// The handheld's window stays hidden; closing the overlay ends the program.
void CGradixApp::StartOverlayAlone()
{
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    static_cast<CGradixView*>(frame->GetActiveView())->OpenOverlay(COverlay::Closing::EndsProgram);
}

void CGradixApp::OnAppAbout() { CAboutDlg::Run(); }
