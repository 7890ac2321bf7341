// Saves through the real path (create the key, set a value, close it) in the files and the
// surroundings that another program, a careful user or a hostile system leaves: every byte
// that is not Gradix's comes back as it was, a user's file is never deleted, and a save that
// cannot be made fails, in time and without a crash, leaving everything as it was.
#include "platform/registry/Registry.h"

#include "platform/files/FileLock.h"
#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::literals;

namespace {

const std::vector<BYTE> kNewScreenSize { 0x00, 0x00, 0x80, 0x40 };
constexpr const char* kOurSection = "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\r\n"
                                    "\"ScreenSize\"=hex:00,00,80,40\r\n\r\n";
constexpr rlim_t kFileSizeLimit = 4096;
constexpr std::size_t kLargeFile = 1 << 21;
constexpr uid_t kNobody = 65534;
// Well past the bound on waiting for the lock, for a slow machine.
constexpr std::chrono::milliseconds kLockSlack { 2000 };
constexpr std::chrono::milliseconds kBriefHold { 300 };
constexpr int kChildSaved = 0;
constexpr int kChildFailed = 1;
constexpr int kChildCannotDropRoot = 2;

// UTF-16LE bytes of any code units, a lone surrogate included.
std::string Utf16Le(std::u16string_view units)
{
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Ascii16(std::string_view text) { return Utf16Le(std::u16string(text.begin(), text.end())); }

// A UTF-16 export whose other keys hold `units` in a string, a comment, at a line's end and in
// a key's name, as regedit keeps them.
std::string Utf16File(std::u16string_view units)
{
    return "\xFF\xFE"
        + Ascii16("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Y\"=\"y")
        + Utf16Le(units) + Ascii16("s\"\r\n; a note ") + Utf16Le(units) + Ascii16("\r\n\r\n[HKEY_CURRENT_USER\\")
        + Utf16Le(units) + Ascii16("]\r\n\"Z\"=dword:00000001\r\n\r\n");
}

std::string Utf16Saved(std::u16string_view units) { return Utf16File(units) + Ascii16(kOurSection); }

std::string OtherKeyFile(std::string_view otherValue)
{
    return "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Y\"="
        + std::string(otherValue) + "\r\n\r\n";
}

std::string FileOfSize(std::size_t size) { return OtherKeyFile("\"" + std::string(size, 'x') + "\""); }

// First line LF, the rest CRLF; the other key's last line without an end.
constexpr const char* kMixedEnds = "Windows Registry Editor Version 5.00\n\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\r\n"
                                   "\"ScreenSize\"=hex:00,00,60,40\r\n"
                                   "\"Other\"=hex:01\n"
                                   "\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                   "\"Y\"=\"y\"";
constexpr const char* kMixedEndsSaved = "Windows Registry Editor Version 5.00\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\r\n"
                                        "\"ScreenSize\"=hex:00,00,80,40\r\n"
                                        "\"Other\"=hex:01\n"
                                        "\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                        "\"Y\"=\"y\"";

enum class Surroundings {
    Usual,
    FileSizeLimit, // the save runs in a child under RLIMIT_FSIZE
    ReadOnlyFile, // chmod 444, and the save runs as a user who is not root
    LockHeld, // another process holds the lock through the save
    LockHeldBriefly, // another process holds the lock for a moment
    LockIsAFolder, // a folder stands where the lock file goes
};

// PastPathMax: a path of PATH_MAX characters, one more than any path may have.
enum class Place { Usual, LongName, NearPathMax, PastPathMax };

struct SaveRow {
    const char* name;
    std::string before;
    std::string after; // empty: the save fails and the file stays as it was
    Surroundings surroundings { Surroundings::Usual };
    Place place { Place::Usual };
    std::vector<std::string> usersFiles {}; // beside the file: they stay
    std::vector<std::string> ourStaleFiles {}; // temporaries of a killed save: they go
    std::string says {}; // what a failed save says on stderr, "PATH" standing for the file's
};

void PrintTo(const SaveRow& row, std::ostream* out) { *out << row.name; }

LONG Save() { return SaveScreenSizeBytes(kNewScreenSize); }

// Holds the lock file in a child process until it ends, `hold` from now or when killed.
class LockHolder {
public:
    LockHolder(const fs::path& lockFile, std::chrono::milliseconds hold)
    {
        int ready[2] {};
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
            const bool locked = descriptor >= 0 && ::flock(descriptor, LOCK_EX) == 0;
            const char answer = locked ? 'y' : 'n';
            static_cast<void>(::write(ready[1], &answer, 1));
            ::usleep(static_cast<useconds_t>(std::chrono::microseconds(hold).count()));
            ::_exit(0);
        }
        char answer = 'n';
        m_bHolding = m_child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool IsHolding() const { return m_bHolding; }

private:
    pid_t m_child { -1 };
    bool m_bHolding { false };
};

class RegistryHostileSaveTest : public testing::TestWithParam<SaveRow> {
protected:
    void SetUp() override
    {
        fs::create_directories(Folder());
        SetRegistryFilePath(File().string());
        if (!Row().before.empty())
            Write(File(), Row().before);
        for (const std::string& name : Row().usersFiles)
            Write(Folder() / name, "the user's own " + name);
        for (const std::string& name : Row().ourStaleFiles)
            Write(Folder() / name, "half a save");
    }

    // A name beside a file of the longest path is longer than any path may be: only the
    // folder's own descriptor reaches it.
    void TearDown() override
    {
        SetRegistryFilePath({});
        const int folder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
        for (const std::string& name : FilesBeside())
            ::unlinkat(folder, name.c_str(), 0);
        ::close(folder);
    }

    static const SaveRow& Row() { return GetParam(); }

    fs::path Folder() const
    {
        if (Row().place != Place::NearPathMax && Row().place != Place::PastPathMax)
            return m_directory.Path();
        // Folders of long names down to where the file's path is as long as any can be.
        fs::path folder = m_directory.Path();
        const std::size_t pathLength = Row().place == Place::PastPathMax ? PATH_MAX : PATH_MAX - 1;
        const std::size_t longest = pathLength - 1 - FileName().size();
        while (folder.string().size() + 1 + NAME_MAX <= longest)
            folder /= std::string(NAME_MAX, 'd');
        return folder / std::string(longest - folder.string().size() - 1, 'e');
    }

    static std::string FileName()
    {
        return Row().place == Place::LongName ? std::string(250, 'n') + ".reg" : std::string("registry.reg");
    }

    fs::path File() const { return Folder() / FileName(); }

    static void Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The save's result; in a child process where the surroundings ask for one.
    bool Saves()
    {
        switch (Row().surroundings) {
        case Surroundings::FileSizeLimit:
            return InChild([] {
                const rlimit limit { kFileSizeLimit, kFileSizeLimit };
                return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            });
        case Surroundings::ReadOnlyFile:
            fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            return ::geteuid() == 0 ? InChild([this] { return DropRoot(); }) : Save() == ERROR_SUCCESS;
        case Surroundings::LockHeld:
        case Surroundings::LockHeldBriefly:
            return SavesWhileLocked();
        case Surroundings::LockIsAFolder:
            fs::create_directory(Folder() / LockName());
            return SavesCounted();
        default:
            return SavesCounted();
        }
    }

    bool SavesCounted()
    {
        const FailingFileCall record;
        const bool saved = Save() == ERROR_SUCCESS;
        const auto reads = std::ranges::count(record.Steps(), FileStep::OpenForReading);
        EXPECT_EQ(reads, saved ? 1 : reads) << "the file is read once";
        EXPECT_LE(reads, 1) << "the file is read once";
        return saved;
    }

    bool SavesWhileLocked()
    {
        const bool briefly = Row().surroundings == Surroundings::LockHeldBriefly;
        const LockHolder holder(Folder() / LockName(), briefly ? kBriefHold : FileLock::kLongestWait * 10);
        EXPECT_TRUE(holder.IsHolding());
        const auto start = std::chrono::steady_clock::now();
        const bool saved = Save() == ERROR_SUCCESS;
        EXPECT_LT(std::chrono::steady_clock::now() - start, FileLock::kLongestWait + kLockSlack);
        return saved;
    }

    bool DropRoot()
    {
        for (const fs::path& path : { Folder(), File() }) {
            if (::chown(path.c_str(), kNobody, kNobody) != 0)
                return false;
        }
        return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() != 0;
    }

    template<typename Prepare> bool InChild(Prepare prepare)
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(!prepare() ? kChildCannotDropRoot : Save() == ERROR_SUCCESS ? kChildSaved : kChildFailed);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the save ended the process with signal " << WTERMSIG(status);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kChildCannotDropRoot)
            m_bSkipped = true;
        return WIFEXITED(status) && WEXITSTATUS(status) == kChildSaved;
    }

    std::vector<std::string> FilesBeside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    // What is beside the file but the file and the user's files: its lock, which a read-only
    // file is refused before.
    std::vector<std::string> OthersBeside() const
    {
        std::vector<std::string> others;
        for (const std::string& name : FilesBeside()) {
            if (name != FileName() && std::ranges::find(Row().usersFiles, name) == Row().usersFiles.end())
                others.push_back(name);
        }
        return others;
    }

    // The file's name, cut to 223 characters where a suffix of 32 would not fit after it.
    static std::string LockName()
    {
        const std::string name = FileName();
        return (name.size() + 32 <= NAME_MAX ? name : name.substr(0, NAME_MAX - 32)) + ".~~lock";
    }

    static bool IsLock(const std::string& name) { return name == LockName(); }

    TempDirectory m_directory;
    bool m_bSkipped { false };
};

TEST_P(RegistryHostileSaveTest, KeepsWhatIsNotOursAndFailsCleanly)
{
    const SaveRow& row = Row();
    testing::internal::CaptureStderr();
    const bool saved = Saves();
    const std::string notice = testing::internal::GetCapturedStderr();
    if (m_bSkipped)
        GTEST_SKIP() << "cannot become a user other than root here: the read-only file was not tried";

    EXPECT_EQ(saved, !row.after.empty()) << notice;
    if (!saved) {
        std::string says = row.says;
        for (auto at = says.find("PATH"); at != std::string::npos; at = says.find("PATH", at))
            says.replace(at, 4, File().string());
        EXPECT_NE(notice.find(says), std::string::npos) << notice;
        EXPECT_EQ(std::ranges::count(notice, '\n'), 1) << "one line says why: " << notice;
    }
    EXPECT_EQ(TemporaryRegistry::ReadText(File()), row.after.empty() ? row.before : row.after);
    for (const std::string& name : row.usersFiles)
        EXPECT_EQ(TemporaryRegistry::ReadText(Folder() / name), "the user's own " + name);
    const std::vector<std::string> others = OthersBeside();
    EXPECT_EQ(others.size(), row.surroundings == Surroundings::ReadOnlyFile ? 0u : 1u);
    EXPECT_TRUE(std::ranges::all_of(others, IsLock)) << "a temporary file was left: " << testing::PrintToString(others);
}

const std::vector<SaveRow> kRows {
    { "UnpairedHighSurrogate", Utf16File(u"\xD800"), Utf16Saved(u"\xD800") },
    { "UnpairedLowSurrogate", Utf16File(u"\xDC00"), Utf16Saved(u"\xDC00") },
    { "TwoHighSurrogates", Utf16File(u"\xD83D\xD83D"), Utf16Saved(u"\xD83D\xD83D") },
    { "PairInReverse", Utf16File(u"\xDE00\xD83D"), Utf16Saved(u"\xDE00\xD83D") },
    { "NoncharactersAndNul", Utf16File(u"\xFFFF\xFFFE\0\xFEFF"sv), Utf16Saved(u"\xFFFF\xFFFE\0\xFEFF"sv) },
    { "AWholePair", Utf16File(u"\xD83D\xDE00"), Utf16Saved(u"\xD83D\xDE00") },
    { "InvalidUtf8InAnEightBitFile", OtherKeyFile("\"\xC0\x80\xED\xA0\x80\xFF\""),
        OtherKeyFile("\"\xC0\x80\xED\xA0\x80\xFF\"") + kOurSection },
    { "UsersFilesNamedLikeTemporaries", OtherKeyFile("dword:00000001"), OtherKeyFile("dword:00000001") + kOurSection,
        Surroundings::Usual, Place::Usual,
        { "registry.reg.tmp-backup", "registry.reg.tmp-2024-1", "registry.reg.tmp-a1B2c3", "registry.reg.~save~",
            "registry.reg.~save~abcdefghi", "registry.reg.~save~abcdefghijk", "registry.reg.~save~abcde-ghij",
            "registry.reg.~save~abcdefghij.txt", "registry.reg.~save~a1B2c3D4e5", "registry.reg.~~abcdefghi",
            "registry.reg.~~abcdefghijk", "registry.reg.~~abcde-ghij", "registry.reg.~~abcdefghij.txt",
            "other.reg.~~a1B2c3D4e5", "registry.reg.~~lock~a1B2c3D4e5" },
        { "registry.reg.~~a1B2c3D4e5", "registry.reg.~~ZZZZZZZZZZ" } },
    { "FileSizeLimit", FileOfSize(2 * kFileSizeLimit), "", Surroundings::FileSizeLimit, Place::Usual, {}, {},
        "cannot save PATH: writing the new file: File too large\n" },
    { "ReadOnlyFile", OtherKeyFile("dword:00000001"), "", Surroundings::ReadOnlyFile, Place::Usual, {}, {},
        "the registry file PATH is read-only; the settings are not saved\n" },
    { "LockHeldByAnotherProcess", OtherKeyFile("dword:00000001"), "", Surroundings::LockHeld, Place::Usual, {}, {},
        "another program has held the lock PATH.~~lock on the registry file " },
    { "FolderWhereTheLockGoes", OtherKeyFile("dword:00000001"), "", Surroundings::LockIsAFolder, Place::Usual, {}, {},
        "cannot save PATH: creating the lock PATH.~~lock: Is a directory\n" },
    { "PathOfPathMaxCharacters", "", "", Surroundings::Usual, Place::PastPathMax, {}, {},
        "cannot save PATH: reading it: File name too long\n" },
    { "LockReleasedWhileWaiting", OtherKeyFile("dword:00000001"), OtherKeyFile("dword:00000001") + kOurSection,
        Surroundings::LockHeldBriefly },
    { "EachLineKeepsItsEnd", kMixedEnds, kMixedEndsSaved },
    { "AFileOfBlankLinesKeepsThem", " \r\n\t\r\n",
        "Windows Registry Editor Version 5.00\r\n \r\n\t\r\n" + std::string(kOurSection) },
    { "ALargeFileIsReadOnce", FileOfSize(kLargeFile), FileOfSize(kLargeFile) + kOurSection },
    { "NameOf254Characters", OtherKeyFile("dword:00000001"), OtherKeyFile("dword:00000001") + kOurSection,
        Surroundings::Usual, Place::LongName },
    { "PathOfPathMaxLength", OtherKeyFile("dword:00000001"), OtherKeyFile("dword:00000001") + kOurSection,
        Surroundings::Usual, Place::NearPathMax },
};

INSTANTIATE_TEST_SUITE_P(
    Saves, RegistryHostileSaveTest, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

} // namespace
