#pragma once

#include "platform/window/CWnd.h"

#include <memory>
#include <string>
#include <vector>

class CFrameWnd;

constexpr UINT TB_SETTOOLTIPS = 0x451;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;

// The handheld's command bar: a menu bar and a toolbar in one strip along the top of
// its frame. Every button sends its command to the frame's command routing.
class CCommandBar : public CWnd {
public:
    static constexpr int kHeight = 26;

    CCommandBar();
    ~CCommandBar() override;

    BOOL Create(CFrameWnd* parent, DWORD style, UINT id);
    BOOL InsertMenuBar(UINT menuBarId, int buttonIndex);
    BOOL AddAdornments(DWORD flags);
    BOOL LoadToolBar(UINT toolBarId);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style);
    // TB_SETTOOLTIPS: wParam the count, lParam the address of that many std::string texts.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The texts shown over the bar's items, in item order.
    std::vector<std::string> ToolTips() const;

private:
    void ApplyToolTips();

    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
    DWORD m_dwStyle { 0 };
    std::vector<std::string> m_toolTips;
};
