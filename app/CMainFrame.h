#pragma once

#include "platform/window/CCommandBar.h"
#include "platform/window/CFrameWnd.h"

#include <array>
#include <span>
#include <string>
#include <utility>

// The main window: the command bar with the Options menu and the six tool buttons, and
// the full-screen state that the view reads through its frame.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame();

    BOOL OnCmdMsg(UINT id) override;
    int EnterFullScreen();
    int LeaveFullScreen() override;
    void ToggleFullScreen();
    bool IsFullScreen() const override { return m_bFullScreen != 0; }
    static std::string LoadTipText(UINT id);

    const CCommandBar& CommandBar() const { return m_cmdBar; }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs) override;

private:
    static std::span<const CommandEntry<CMainFrame>> CommandMap();
    BOOL CreateCommandBar();
    void OnAboutHelp();
    void OnExit();

    CCommandBar m_cmdBar;
    std::array<std::string, 7> m_tipTexts;
    BYTE m_bFullScreen { 0 };
    // The window's place before full screen, where leaving full screen puts it back.
    CRect m_rcSaved;
    std::pair<int, int> m_savedScreen;
};
