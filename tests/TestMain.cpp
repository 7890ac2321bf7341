#include "platform/window/PlatformSession.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    PlatformSession session(argc, argv, PlatformSession::Display::Offscreen);
    return RUN_ALL_TESTS();
}
