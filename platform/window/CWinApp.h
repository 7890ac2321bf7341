#pragma once

#include "platform/window/CCmdTarget.h"
#include "platform/window/CSingleDocTemplate.h"

#include <memory>
#include <string>

class CWnd;

constexpr UINT ID_FILE_NEW = 57600;

// The command line as the platform's standard parser sees it: Gradix's own options are
// taken by the platform, so what is left always asks for a new, empty document.
struct CCommandLineInfo {
    enum ShellCommand { FileNew };
    ShellCommand m_nShellCommand { FileNew };
};

// The one application object. InitInstance runs once before the message loop.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    int Run();

    BOOL OnCmdMsg(UINT id) override;

    void SetRegistryKey(const std::string& name) { m_registryKey = name; }
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    void OnFileNew();

    CWnd* m_pMainWnd { nullptr };

private:
    std::string m_registryKey;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's entry: takes the platform's options, starts the platform, runs the
// application object's initialisation and then its message loop.
int AfxWinMain(CWinApp& app, int argc, char** argv);

// Ends the message loop; the process exits with `exitCode`.
void PostQuitMessage(int exitCode);
