/*
 * Declares the application object, which starts the program and answers the About command itself
 * before asking its base class.
 */
#pragma once

#include "platform/window/CWinApp.h"

#include <span>

class CGradixApp : public CWinApp {
public:
    BOOL InitInstance() override;
    BOOL OnCmdMsg(UINT id) override;

private:
    static std::span<const CommandEntry<CGradixApp>> CommandMap();
    void OnAppAbout();
    void StartOverlayAlone();
};

extern CGradixApp theApp;
