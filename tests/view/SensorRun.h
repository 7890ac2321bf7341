#pragma once

#include "tests/TempDirectory.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

inline std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The program run headless over a fake accelerometer, fed a script as a test goes on, its
// paints traced and its sounds logged.
class SensorRun : public testing::Test {
protected:
    void Start(const std::string& iioRoot)
    {
        m_process.start(GRADIX_BINARY_DIR "/gradix",
            { "--headless", "--registry", Path("registry.reg"), "--iio-root", QString::fromStdString(iioRoot),
                "--script", "-", "--trace", Path("trace.txt"), "--sound-log", Path("sounds.txt") });
        ASSERT_TRUE(m_process.waitForStarted());
    }

    void Send(const std::string& lines)
    {
        m_process.write(lines.c_str());
        m_process.waitForBytesWritten();
    }

    // The script is acted on as it arrives; the sound of a tap says that it was.
    bool WaitForSound(const std::string& sound)
    {
        for (int tries = 0; tries < 600; ++tries) {
            if (ReadAll(m_directory.File("sounds.txt")).find(sound) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    void Finish()
    {
        m_process.closeWriteChannel();
        ASSERT_TRUE(m_process.waitForFinished(60000));
        EXPECT_EQ(m_process.exitCode(), 0);
    }

    QString Path(const char* name) const { return QString::fromStdString(m_directory.File(name)); }

    TempDirectory m_directory;
    QProcess m_process;
};
