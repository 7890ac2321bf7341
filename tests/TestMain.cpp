#include "platform/gdi/CDC.h"
#include "platform/window/PlatformSession.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    PlatformSession session(argc, argv, PlatformSession::Display::Offscreen);
    // The tests read what every context drew, as --trace does.
    CDC::SetTraceRecording(true);
    return RUN_ALL_TESTS();
}
