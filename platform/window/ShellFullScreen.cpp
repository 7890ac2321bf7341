#include "platform/window/DeviceScreen.h"
#include "platform/window/Shell.h"

BOOL SHFullScreen(CWnd*, DWORD flags)
{
    auto* screen = DeviceScreen::Instance();
    if (!screen)
        return FALSE;
    // On a desktop the whole device is the monitor: hiding the task bar gives the screen all of it.
    if (flags & SHFS_HIDETASKBAR) {
        screen->SetTaskBarVisible(false);
        screen->SetDesktopFullScreen(true);
    }
    if (flags & SHFS_SHOWTASKBAR) {
        screen->SetTaskBarVisible(true);
        screen->SetDesktopFullScreen(false);
    }
    if (flags & SHFS_HIDESIPBUTTON)
        screen->SetInputPanelButtonVisible(false);
    if (flags & SHFS_SHOWSIPBUTTON)
        screen->SetInputPanelButtonVisible(true);
    return TRUE;
}
