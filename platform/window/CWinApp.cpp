/*
 * Holds the application object's side of start-up, file commands and the message loop.
 * ParseCommandLine chooses between a new and a named document, ProcessShellCommand carries that
 * out through the document template, and the frame that comes back becomes the main window. The
 * template owns that frame; m_pMainWnd only points at it. An installed HostDriver replaces Qt's
 * own loop and is told of a quit.
 */
#include "platform/window/CWinApp.h"

#include "platform/window/HostDriver.h"

#include <QApplication>

namespace {

CWinApp* s_pApp = nullptr;
OpenFilePrompt s_openFilePrompt;

}

CWinApp::CWinApp() { s_pApp = this; }

CWinApp::~CWinApp()
{
    // A later application object may have taken the place; only the registered one clears it.
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    // Resetting the template destroys the frame, so the pointer to it is dropped first.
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
    if (id == ID_FILE_NEW)
        OnFileNew();
    else if (id == ID_FILE_OPEN)
        OnFileOpen();
    else
        return FALSE;
    return TRUE;
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    info.m_strFileName = m_strCmdLineFile;
    // An empty name gives FileNew; a name such as "a.doc" gives FileOpen.
    info.m_nShellCommand = m_strCmdLineFile.empty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        OpenDocumentFile(info.m_strFileName);
    else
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

void CWinApp::OnFileOpen()
{
    if (!s_openFilePrompt)
        return;
    if (const auto pathName = s_openFilePrompt())
        OpenDocumentFile(*pathName);
}

CDocument* CWinApp::OpenDocumentFile(const std::string& pathName)
{
    if (!m_pDocTemplate)
        return nullptr;
    CFrameWnd* frame = m_pDocTemplate->OpenDocumentFile(pathName);
    // On failure m_pMainWnd keeps its earlier value.
    if (!frame)
        return nullptr;
    m_pMainWnd = frame;
    return m_pDocTemplate->Document();
}

void CWinApp::SetOpenFilePrompt(OpenFilePrompt prompt) { s_openFilePrompt = std::move(prompt); }

CWinApp* AfxGetApp() { return s_pApp; }

CWnd* AfxGetMainWnd() { return s_pApp ? s_pApp->m_pMainWnd : nullptr; }

void PostQuitMessage(int exitCode)
{
    if (HostDriver* driver = HostDriver::Installed())
        driver->NotifyQuit(exitCode);
    QCoreApplication::exit(exitCode);
}
