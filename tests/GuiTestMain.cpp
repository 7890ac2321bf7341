#include "tests/helpers/DrawingTrace.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Drawing needs fonts and images but no windows: a QGuiApplication on the offscreen platform.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    RunSettings::Set(RunSettings::FromEnvironment(WriteToStandardError));
    // The tests read what every context drew, as --trace does.
    RecordDrawing(true);
    return RUN_ALL_TESTS();
}
