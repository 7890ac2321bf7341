#pragma once

#include "platform/window/CCmdTarget.h"
#include "platform/window/CSingleDocTemplate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CWnd;

constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;

// The command line as the platform's standard parser sees it: the program's own options are
// taken by the platform; a file named besides them is opened, else a new document starts.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen };
    ShellCommand m_nShellCommand { FileNew };
    std::string m_strFileName;
};

// Asks the person for a document file to open; its path, or nothing when cancelled.
using OpenFilePrompt = std::function<std::optional<std::string>()>;

// The one application object. InitInstance runs once before the message loop.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    int Run();

    BOOL OnCmdMsg(UINT id) override;

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    void OnFileNew();
    // Asks for a file with the installed prompt and opens the chosen one; cancel does nothing.
    void OnFileOpen();
    CDocument* OpenDocumentFile(const std::string& pathName);
    // The open-file dialog that OnFileOpen runs; the program's entry installs the platform's own.
    static void SetOpenFilePrompt(OpenFilePrompt prompt);

    CWnd* m_pMainWnd { nullptr };
    // The command line once the platform has taken its options: the file named, or empty.
    std::string m_strCmdLineFile;

private:
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Ends the message loop; the process exits with `exitCode`.
void PostQuitMessage(int exitCode);
