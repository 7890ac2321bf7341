// The registry path as a user sets it with --registry or a dotfiles manager leaves it: links are
// followed to the file they name, and what is not a regular file is never opened to wait on,
// never read and never replaced.
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryStorage.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
// Holds 00,00,60,40, which differs from the bytes the tests save, so finding the new line
// afterwards proves that the save wrote it.
constexpr const char* kOldFile = "Windows Registry Editor Version 5.00\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                 "\"ScreenSize\"=hex:00,00,60,40\n";
constexpr const char* kNewValueLine = "\"ScreenSize\"=hex:00,00,80,40";
// The same four bytes that kNewValueLine spells as text; the two must change together, since one
// checks the file and the other what is read back.
const std::vector<BYTE> kNewScreenSize { 0x00, 0x00, 0x80, 0x40 };
constexpr const char* kNotRegular = "is not a regular file";
// A program that waits on a FIFO never starts; one that does not is up long before this.
constexpr int kStartLimitMs = 1000;

LONG SaveScreenSize() { return SaveScreenSizeBytes(kNewScreenSize); }

// Gives nullopt both when the key cannot be opened and when the value cannot be read, so a test
// that expects nullopt does not tell which of the two failed.
std::optional<std::vector<BYTE>> LoadScreenSize()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> data(4);
    // In and out: on entry the call takes it as the room in the buffer, here 4 bytes.
    DWORD size = static_cast<DWORD>(data.size());
    const LONG result = RegQueryValueEx(key, "ScreenSize", nullptr, data.data(), &size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::optional(data) : std::nullopt;
}

// Links made in the test's folder: each link's name and what it points at, as written.
struct LinkRow {
    const char* name;
    // The order matters: the registry path is set to the first link, and the others are what it
    // passes through.
    std::vector<std::pair<const char*, const char*>> links;
    const char* target;
    // False leaves the last link dangling, so the save has to create the target.
    bool targetExists;
};

void PrintTo(const LinkRow& row, std::ostream* out) { *out << row.name; }

class RegistryLinkTest : public testing::TestWithParam<LinkRow> {
protected:
    fs::path At(const std::string& name) const { return m_registry.Directory() / name; }

    TemporaryRegistry m_registry;
};

// Builds the row's links, saves through the first one, then checks the links, the target and the
// lock, and last reads the value back through the same path.
TEST_P(RegistryLinkTest, ASaveReplacesTheFinalTargetAndKeepsEveryLink)
{
    const LinkRow& row = GetParam();
    // Must come before the target is written, as opening an output stream does not create missing
    // folders.
    fs::create_directories(At("dotfiles"));
    for (const auto& [link, pointsAt] : row.links)
        fs::create_symlink(pointsAt, At(link));
    if (row.targetExists)
        std::ofstream(At(row.target), std::ios::binary) << kOldFile;
    SetRegistryFilePath(At(row.links.front().first).string());

    ASSERT_EQ(SaveScreenSize(), ERROR_SUCCESS);

    for (const auto& [link, pointsAt] : row.links) {
        EXPECT_TRUE(fs::is_symlink(At(link))) << link;
        // read_symlink gives the link's text without resolving it, so a link rewritten to an
        // absolute path would fail here even if it led to the same file.
        EXPECT_EQ(fs::read_symlink(At(link)), fs::path(pointsAt)) << link;
    }
    // symlink_status does not follow links, so this holds only if the target itself is a regular
    // file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(At(row.target))));
    EXPECT_NE(TemporaryRegistry::ReadText(At(row.target)).find(kNewValueLine), std::string::npos);
    EXPECT_TRUE(fs::exists(At(std::string(row.target) + ".~~lock"))) << "the lock belongs beside the target";
    EXPECT_EQ(LoadScreenSize(), kNewScreenSize);
}

// In the last row registry.reg leads to dots/gradix.reg and dots leads to dotfiles, so the save
// must land in dotfiles/gradix.reg with both links kept. LinkToLink checks the same for a chain of
// two file links.
INSTANTIATE_TEST_SUITE_P(Paths, RegistryLinkTest,
    testing::Values(LinkRow { "Link", { { "registry.reg", "dotfiles/gradix.reg" } }, "dotfiles/gradix.reg", true },
        LinkRow { "DanglingLink", { { "registry.reg", "dotfiles/gradix.reg" } }, "dotfiles/gradix.reg", false },
        LinkRow { "LinkToLink", { { "registry.reg", "second.reg" }, { "second.reg", "dotfiles/gradix.reg" } },
            "dotfiles/gradix.reg", true },
        LinkRow { "LinkIntoALinkedFolder", { { "registry.reg", "dots/gradix.reg" }, { "dots", "dotfiles" } },
            "dotfiles/gradix.reg", true }),
    [](const auto& info) { return std::string(info.param.name); });

// Something that is not a regular file, made in the test's folder; false when not allowed here.
struct NodeRow {
    const char* name;
    // False makes the test skip, with errno as the reason shown.
    bool (*make)(const fs::path& path);
    bool (*isStill)(const fs::file_status& status);
};

void PrintTo(const NodeRow& row, std::ostream* out) { *out << row.name; }

bool MakeFifo(const fs::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
bool MakeFolder(const fs::path& path) { return fs::create_directory(path); }
// The same device as /dev/null.
bool MakeDevice(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

// Binding is what creates the socket's node in the folder; the node stays after the descriptor is
// closed.
bool MakeSocket(const fs::path& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating NUL: with the 108 bytes Linux gives sun_path, 107
    // characters fit and 108 are refused.
    if (descriptor < 0 || path.string().size() >= sizeof address.sun_path)
        return false;
    // copy adds no terminator; the NUL comes from the address having been zeroed above.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}

class RegistryNodeTest : public testing::TestWithParam<NodeRow> {
protected:
    fs::path At(const std::string& name) const { return m_registry.Directory() / name; }

    // GTEST_SKIP returns from this function alone, so each test must check IsSkipped() after the
    // call and return by itself.
    void MakeNode(const fs::path& path)
    {
        if (!GetParam().make(path))
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here: " << std::strerror(errno);
    }

    TemporaryRegistry m_registry;
};

// Tries the node in three ways, a load, a save and a direct storage update, and expects one notice
// for all of them together.
TEST_P(RegistryNodeTest, IsNeitherReadNorReplacedAndSaysSoOnce)
{
    const fs::path node = At("registry.reg");
    MakeNode(node);
    if (IsSkipped())
        return;
    SetRegistryFilePath(node.string());

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadScreenSize(), std::nullopt);
    EXPECT_NE(SaveScreenSize(), ERROR_SUCCESS);
    // The edit does nothing, so the false result comes from the path being refused and not from
    // the change asked for.
    EXPECT_FALSE(RegistryStorage::Update(node.string(), [](RegistryFile&) {}));
    const std::string notice = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(GetParam().isStill(fs::symlink_status(node)));
    // Equal first and last positions mean the words occur at most once; they are also equal when
    // the words are missing, which the next check rules out.
    EXPECT_EQ(notice.find(kNotRegular), notice.rfind(kNotRegular)) << notice;
    EXPECT_NE(notice.find(node.string() + " " + kNotRegular), std::string::npos) << notice;
    // The one entry is the node, so a refused save leaves neither a lock nor a temporary.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(m_registry.Directory())), 1) << "a file was left beside it";
}

TEST_P(RegistryNodeTest, BehindALinkIsNeitherReadNorReplaced)
{
    const fs::path node = At("node");
    MakeNode(node);
    if (IsSkipped())
        return;
    fs::create_symlink("node", At("registry.reg"));
    SetRegistryFilePath(At("registry.reg").string());

    testing::internal::CaptureStderr();
    EXPECT_NE(SaveScreenSize(), ERROR_SUCCESS);
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::is_symlink(At("registry.reg")));
    EXPECT_TRUE(GetParam().isStill(fs::symlink_status(node)));
}

// Making a device node takes a privilege that ordinary users lack, so the Device row is skipped
// for them.
INSTANTIATE_TEST_SUITE_P(Nodes, RegistryNodeTest,
    testing::Values(NodeRow { "Fifo", MakeFifo, [](const fs::file_status& s) { return fs::is_fifo(s); } },
        NodeRow { "Folder", MakeFolder, [](const fs::file_status& s) { return fs::is_directory(s); } },
        NodeRow { "Socket", MakeSocket, [](const fs::file_status& s) { return fs::is_socket(s); } },
        NodeRow { "Device", MakeDevice, [](const fs::file_status& s) { return fs::is_character_file(s); } }),
    [](const auto& info) { return std::string(info.param.name); });

// registry.reg points at other.reg, which points back at registry.reg, so following them never
// reaches a file. Both can be made because a link's target need not exist.
TEST(RegistryLinkLoopTest, LinksThatNeverEndAreNeitherReadNorReplaced)
{
    TemporaryRegistry registry;
    const fs::path path = registry.Directory() / "registry.reg";
    fs::create_symlink("other.reg", path);
    fs::create_symlink("registry.reg", registry.Directory() / "other.reg");
    SetRegistryFilePath(path.string());

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadScreenSize(), std::nullopt);
    EXPECT_NE(SaveScreenSize(), ERROR_SUCCESS);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), fs::path("other.reg"));
}

// The whole program on a FIFO: it starts at once, says once that the settings there are not
// used, and Screen Set's OK says the registry cannot be written and stays open.
TEST(RegistryFifoProgramTest, StartsAtOnceAndRefusesToSave)
{
    TempDirectory directory;
    const std::string fifo = directory.File("registry.fifo");
    // Nothing here opens the FIFO's other end, so a program that opened it for plain reading would
    // block.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(directory.File("script.txt")) << "command 32773\ndialog click 1002\ndialog ok\ndialog cancel\n";

    QProcess process;
    // waitForReadyRead watches the current read channel alone, so this makes it wait for the
    // notice on standard error and not for ordinary output.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start(GRADIX_BINARY_DIR "/gradix",
        { "--headless", "--registry", QString::fromStdString(fifo), "--script",
            QString::fromStdString(directory.File("script.txt")) });
    const bool started = process.waitForReadyRead(kStartLimitMs);
    // Taken before the wait for the end, so a failure reports only the time spent waiting for the
    // first output.
    const qint64 elapsed = timer.elapsed();
    // Ten seconds for the whole script; a program still running then is killed so that the test
    // cannot hang.
    if (!process.waitForFinished(kStartLimitMs * 10))
        process.kill();
    EXPECT_TRUE(started) << "no word from the program in " << elapsed << " ms";
    EXPECT_EQ(process.exitCode(), 0);
    const std::string err = process.readAllStandardError().toStdString();
    // Counts lines over the whole run, so the start and the attempted save together may print just
    // one.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(kNotRegular), std::string::npos) << err;
    EXPECT_NE(process.readAllStandardOutput().toStdString().find("message \"创建注册表失败\""), std::string::npos);
    // The path must still be the FIFO itself and not a regular file put in its place.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
}

}
