#include "platform/window/CWinApp.h"

#include "platform/window/HostDriver.h"

#include <QApplication>

namespace {

CWinApp* s_pApp = nullptr;

}

CWinApp::CWinApp() { s_pApp = this; }

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    m_pMainWnd = nullptr;
    m_pDocTemplate.reset();
    return 0;
}

int CWinApp::Run()
{
    if (HostDriver* driver = HostDriver::Installed())
        return driver->RunApplication();
    return QApplication::exec();
}

BOOL CWinApp::OnCmdMsg(UINT id)
{
    if (id != ID_FILE_NEW)
        return FALSE;
    OnFileNew();
    return TRUE;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) { info.m_nShellCommand = CCommandLineInfo::FileNew; }

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo&)
{
    OnFileNew();
    return m_pMainWnd != nullptr;
}

void CWinApp::OnFileNew()
{
    if (!m_pDocTemplate)
        return;
    if (CFrameWnd* frame = m_pDocTemplate->OpenNewDocument())
        m_pMainWnd = frame;
}

CWinApp* AfxGetApp() { return s_pApp; }

CWnd* AfxGetMainWnd() { return s_pApp ? s_pApp->m_pMainWnd : nullptr; }

void PostQuitMessage(int exitCode)
{
    if (HostDriver* driver = HostDriver::Installed())
        driver->NotifyQuit(exitCode);
    QCoreApplication::exit(exitCode);
}
