#include "platform/window/DeviceScreen.h"
#include "platform/window/Shell.h"

BOOL SHFullScreen(CWnd*, DWORD flags)
{
    auto* screen = DeviceScreen::Instance();
    if (!screen)
        return FALSE;
    if (flags & SHFS_HIDETASKBAR)
        screen->SetTaskBarVisible(false);
    if (flags & SHFS_SHOWTASKBAR)
        screen->SetTaskBarVisible(true);
    if (flags & SHFS_HIDESIPBUTTON)
        screen->SetInputPanelButtonVisible(false);
    if (flags & SHFS_SHOWSIPBUTTON)
        screen->SetInputPanelButtonVisible(true);
    return TRUE;
}
