#pragma once

#include "app/CGradixApp.h"
#include "app/CMainFrame.h"
#include "platform/registry/Registry.h"
#include "platform/window/EmulatedScreen.h"
#include "tests/TempDirectory.h"
#include "tests/helpers/RunPaths.h"
#include "view/CGradixView.h"

#include <gtest/gtest.h>

#include <memory>

// Starts the whole program on an emulated screen with a registry of its own, as the
// program's entry does, and ends it after the test.
class ShellFixture : public testing::Test {
protected:
    void StartProgram(int width = 240, int height = 320)
    {
        SetRegistryFilePath(m_directory.File("registry.reg"));
        m_pScreen = std::make_unique<EmulatedScreen>(width, height);
        ASSERT_TRUE(theApp.InitInstance());
    }

    void TearDown() override
    {
        theApp.ExitInstance();
        m_pScreen.reset();
    }

    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }
    CGradixView& View() { return *dynamic_cast<CGradixView*>(Frame().GetActiveView()); }
    BOOL Command(UINT id) { return Frame().RouteCommand(id); }

    TempDirectory m_directory;
    std::unique_ptr<EmulatedScreen> m_pScreen;
};
