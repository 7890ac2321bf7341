#include "platform/window/PlatformSession.h"
#include "tests/helpers/DrawingTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

// Offscreen, unless a compositor test runs the tests on its display (GRADIX_TEST_DISPLAY=screen).
PlatformSession::Display TestDisplay()
{
    const char* display = std::getenv("GRADIX_TEST_DISPLAY");
    return display && std::string_view(display) == "screen" ? PlatformSession::Display::Screen
                                                            : PlatformSession::Display::Offscreen;
}

}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    RunSettings::Set(RunSettings::FromEnvironment(WriteToStandardError));
    PlatformSession session(argc, argv, TestDisplay());
    // The tests read what every context drew, as --trace does.
    RecordDrawing(true);
    return RUN_ALL_TESTS();
}
