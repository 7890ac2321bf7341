/*
 * Starts the program: the resources are registered, the document template is added, and processing
 * the command line then leads to the main window that is shown. Commands are tried against the map
 * here first and go to the base class if no entry takes them.
 */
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
    // This has to come first, because the frame looks up its tips, menu bar and toolbar by id
    // while it is being created.
    CGradixResources::Register();
    AddDocTemplate(CSingleDocTemplate::Create<CGradixDoc, CMainFrame, CGradixView>(IDR_MAINFRAME));

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

BOOL CGradixApp::OnCmdMsg(UINT id) { return DispatchCommand(this, CommandMap(), id) || CWinApp::OnCmdMsg(id); }

void CGradixApp::OnAppAbout() { CAboutDlg::Run(); }
