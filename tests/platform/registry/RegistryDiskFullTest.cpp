// A save on a disk that is really full: a small tmpfs holding the registry file and another
// program's file. The program must say the save failed, keep the dialog open, keep its rulers
// and leave the file as it was.
#include "tests/TempDirectory.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/mount.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kDiskOptions = "size=12k";
// About 4.4 KB: the ten values of a 3.5-inch screen and another program's key.
std::string RegistryText()
{
    std::string text = "Windows Registry Editor Version 5.00\n\n"
                       "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                       "\"ScreenSize\"=hex:00,00,60,40\n"
                       "\"MountainHeight\"=hex:00,00,00,00,00,00,24,40\n"
                       "\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Blob\"=hex:00";
    while (text.size() < 4400)
        text += ",5a";
    return text + "\n\n";
}

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Fills what is left of the disk with another program's file.
void FillUp(const fs::path& path)
{
    std::ofstream file(path, std::ios::binary);
    const std::string block(1024, 'x');
    while (file.write(block.data(), static_cast<std::streamsize>(block.size())) && file.flush()) { }
}

struct SaveRow {
    const char* name;
    const char* actions; // from the dialog's command to its OK
};

void PrintTo(const SaveRow& row, std::ostream* out) { *out << row.name; }

class RegistryDiskFullTest : public testing::TestWithParam<SaveRow> {
protected:
    void SetUp() override
    {
        fs::create_directory(m_disk);
        if (::mount("tmpfs", m_disk.c_str(), "tmpfs", 0, kDiskOptions) != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "): the full-disk save was not tried";
        m_bMounted = true;
        std::ofstream(m_disk / "registry.reg", std::ios::binary) << RegistryText();
        FillUp(m_disk / "other-program.dat");
    }

    void TearDown() override
    {
        if (m_bMounted)
            ::umount2(m_disk.c_str(), MNT_DETACH);
    }

    // Runs the headless program on the disk's registry file; the trace holds the last paint.
    QProcess& Run(const std::string& script)
    {
        std::ofstream(m_directory.File("script.txt")) << script;
        m_process.start(GRADIX_BINARY_DIR "/gradix",
            { "--headless", "--registry", QString::fromStdString((m_disk / "registry.reg").string()), "--script",
                QString::fromStdString(m_directory.File("script.txt")), "--trace",
                QString::fromStdString(m_directory.File("trace.txt")) });
        m_process.waitForFinished(60000);
        return m_process;
    }

    std::string Trace() const { return ReadText(m_directory.File("trace.txt")); }

    TempDirectory m_directory;
    fs::path m_disk { m_directory.Path() / "disk" };
    bool m_bMounted { false };
    QProcess m_process;
};

TEST_P(RegistryDiskFullTest, TheSaveSaysSoKeepsTheDialogAndChangesNothing)
{
    const std::string ruler = "command 32776\n";
    ASSERT_EQ(Run(ruler).exitCode(), 0);
    const std::string rulerAt35 = Trace();

    // The dialog must still be open for the cancel: a closed one ends the script with status 2.
    QProcess& run = Run(ruler + GetParam().actions + "dialog ok\ndialog cancel\n");
    const std::string notice = run.readAllStandardError().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << notice;
    EXPECT_NE(run.readAllStandardOutput().toStdString().find("message \"创建注册表失败\""), std::string::npos);
    EXPECT_EQ(Trace(), rulerAt35) << "the rulers no longer show 3.5 inches";
    EXPECT_EQ(ReadText(m_disk / "registry.reg"), RegistryText());
    for (const auto& entry : fs::directory_iterator(m_disk)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "registry.reg" || name == "registry.reg.~~lock" || name == "other-program.dat") << name;
    }
    const std::string says = "gradix: cannot save " + (m_disk / "registry.reg").string() + ": ";
    EXPECT_TRUE(notice.starts_with(says) && notice.ends_with(": No space left on device\n")) << notice;
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;
}

INSTANTIATE_TEST_SUITE_P(EverySave, RegistryDiskFullTest,
    testing::Values(SaveRow { "ScreenSet", "command 32773\ndialog click 1002\n" },
        SaveRow { "Configure", "command 32778\ndialog set 1011 55\n" }),
    [](const auto& info) { return std::string(info.param.name); });

}
