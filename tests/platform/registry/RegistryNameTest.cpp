// Files whose names, at the length limit, are those that the files a save keeps beside a file
// would once have had: its lock, its temporaries and the copy of a damaged file. Each is saved
// through the real path, with every file operation passing the test seam: the save replaces
// the file alone, its lock is a file of its own, and every other file stays as it was.
#include "platform/registry/Registry.h"

#include "platform/registry/RegistryFile.h"
#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/RunPaths.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::literals;

namespace {

// Names longer than this are cut to it before a suffix of the save's own is added.
constexpr std::size_t kStemLength = NAME_MAX - 32;
constexpr uid_t kNobody = 65534;
const std::string kClean
    = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Y\"=hex:01\n";
// A NUL line, which no registry file may hold.
const std::string kDamaged = kClean + "\0\n"s;
const std::string kSavedLine = "\"ScreenSize\"=hex:00,00,80,40";

struct NameRow {
    const char* name;
    std::string file;
    std::string text;
    std::vector<std::string> neighbours {}; // the user's files beside it
};

void PrintTo(const NameRow& row, std::ostream* out) { *out << row.name; }

std::string Stem(char letter) { return std::string(kStemLength, letter); }

class RegistryNameTest : public testing::TestWithParam<NameRow> {
protected:
    void SetUp() override
    {
        Write(File(), GetParam().text);
        for (const std::string& name : GetParam().neighbours)
            Write(At(name), "the user's own " + name);
        SetRegistryFilePath(File().string());
    }

    void TearDown() override { SetRegistryFilePath({}); }

    fs::path At(const std::string& name) const { return m_directory.Path() / name; }
    fs::path File() const { return At(GetParam().file); }
    std::string LockName() const { return GetParam().file.substr(0, kStemLength) + ".~~lock"; }

    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    // Everything beside the file that is neither the file, its lock nor a neighbour.
    std::vector<std::string> Others() const
    {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(m_directory.Path())) {
            const std::string name = entry.path().filename().string();
            if (name != GetParam().file && name != LockName() && !std::ranges::count(GetParam().neighbours, name))
                others.push_back(name);
        }
        return others;
    }

    TempDirectory m_directory;
};

TEST_P(RegistryNameTest, ReplacesTheFileAloneAndKeepsADamagedOnesBytes)
{
    const bool damaged = !RegistryFile::Parse(GetParam().text).Problems().empty();
    struct stat before { };
    ASSERT_EQ(::stat(File().c_str(), &before), 0);

    testing::internal::CaptureStderr();
    const FailingFileCall record;
    ASSERT_EQ(SaveScreenSizeBytes({ 0x00, 0x00, 0x80, 0x40 }), ERROR_SUCCESS);
    const std::string notice = testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::ranges::count(record.Steps(), FileStep::Rename), 1);
    const std::string saved = TemporaryRegistry::ReadText(File());
    EXPECT_NE(saved.find(kSavedLine), std::string::npos) << saved;
    EXPECT_TRUE(RegistryFile::Parse(saved).Problems().empty());
    for (const std::string& name : GetParam().neighbours)
        EXPECT_EQ(TemporaryRegistry::ReadText(At(name)), "the user's own " + name);

    struct stat lock { };
    ASSERT_EQ(::stat(At(LockName()).c_str(), &lock), 0) << "no lock " << LockName();
    EXPECT_NE(lock.st_ino, before.st_ino) << "the lock is the file itself";

    const std::vector<std::string> others = Others();
    ASSERT_EQ(others.size(), damaged ? 1u : 0u) << testing::PrintToString(others);
    if (!damaged)
        return;
    const std::string copy = others.front();
    EXPECT_TRUE(copy.starts_with(Stem(GetParam().file.front()) + ".bad-")) << copy;
    EXPECT_EQ(TemporaryRegistry::ReadText(At(copy)), GetParam().text);
    EXPECT_NE(notice.find(" as " + At(copy).string() + " "), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(AtTheLengthLimit, RegistryNameTest,
    testing::Values(NameRow { "NamedAsItsLockWas", Stem('L') + ".lock", kClean },
        NameRow { "NeighbourNamedAsTheLockWas", Stem('E') + "-second-profile.reg", kClean, { Stem('E') + ".lock" } },
        NameRow { "DamagedAndNamedLikeItsCopy", Stem('B') + ".bad-20260101-000000", kDamaged },
        NameRow { "DamagedBesideANeighbourNamedLikeItsCopy", Stem('C') + "-main.reg", kDamaged,
            { Stem('C') + ".bad-20260101-000000" } },
        NameRow { "NeighbourNamedLikeItsTemporaries", Stem('D') + "-second-profile.reg", kClean,
            { Stem('D') + ".~save~Settings01", Stem('D') + ".~save~ABCDEFGHIJ" } },
        NameRow { "NamedLikeItsOldTemporaries", Stem('A') + ".~save~ABCDEFGHIJ", kDamaged,
            { Stem('A') + ".~save~KLMNOPQRST" } }),
    [](const auto& info) { return std::string(info.param.name); });

// A name with the marker of the save's own files could be the lock or a temporary of another
// file beside it: such a file is neither read nor saved, and says so once.
TEST(RegistryOwnNameTest, AFileNamedWithTheMarkerIsNeitherReadNorSaved)
{
    TemporaryRegistry registry;
    const fs::path file = registry.Directory() / "registry.reg.~~lock";
    std::ofstream(file) << kClean;
    SetRegistryFilePath(file.string());

    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Other", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_NE(SaveScreenSizeBytes({ 1 }), ERROR_SUCCESS);
    const std::string notice = testing::internal::GetCapturedStderr();
    SetRegistryFilePath({});

    EXPECT_EQ(TemporaryRegistry::ReadText(file), kClean);
    EXPECT_EQ(notice.find('\n'), notice.size() - 1) << notice;
    EXPECT_NE(notice.find(file.string() + " has \".~~\" in its name"), std::string::npos) << notice;
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(registry.Directory())), 1);
}

// Only a killed save's own temporary goes: a regular file of exactly that name, of this user,
// with no other link to it. Whatever else has such a name stays.
TEST(RegistryAbandonedTest, RemovesOnlyTemporariesThatAreProvablyItsOwn)
{
    TemporaryRegistry registry;
    registry.Write(kClean);
    const fs::path folder = registry.FileDirectory();
    const auto at = [&folder](const char* name) { return folder / name; };
    std::ofstream(at("registry.reg.~~Abandoned1")) << "half a save";
    std::ofstream(at("registry.reg.~~HardLinked")) << "kept by a link";
    fs::create_hard_link(at("registry.reg.~~HardLinked"), at("kept"));
    fs::create_symlink("kept", at("registry.reg.~~SymLinked0"));
    fs::create_directory(at("registry.reg.~~AFolder000"));
    std::ofstream(at("registry.reg.~~OtherUser0")) << "another user's";
    const bool otherUser = ::geteuid() == 0 && ::chown(at("registry.reg.~~OtherUser0").c_str(), kNobody, kNobody) == 0;

    ASSERT_EQ(SaveScreenSizeBytes({ 1 }), ERROR_SUCCESS);

    EXPECT_FALSE(fs::exists(fs::symlink_status(at("registry.reg.~~Abandoned1"))));
    EXPECT_TRUE(fs::is_regular_file(at("registry.reg.~~HardLinked")));
    EXPECT_TRUE(fs::is_symlink(at("registry.reg.~~SymLinked0")));
    EXPECT_TRUE(fs::is_directory(at("registry.reg.~~AFolder000")));
    EXPECT_EQ(fs::exists(at("registry.reg.~~OtherUser0")), otherUser);
}

} // namespace
