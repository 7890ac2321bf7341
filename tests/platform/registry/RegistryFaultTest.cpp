// Every file operation of a save made to fail in turn, with each error a full, failing or
// read-only disk gives, on file systems with and without unnamed files: the file stays byte for
// byte as it was, the save says it failed, and one line on stderr says which step failed and why.
#include "platform/registry/Registry.h"

#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/RegistrySave.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
// The bad last line makes the save keep a copy first, so that it walks every step there is.
constexpr const char* kDamagedFile = "Windows Registry Editor Version 5.00\n"
                                     "\n"
                                     "[HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix]\n"
                                     "\"ScreenSize\"=hex:00,00,60,40\n"
                                     "not a value\n";
const std::vector<BYTE> kNewScreenSize { 0x00, 0x00, 0x80, 0x40 };
constexpr const char* kLockStep = "LOCK";

enum class Way { Unnamed, Named };

// One file operation of the save and what its failure says; null where it cannot fail the save.
struct SaveStep {
    FileStep step;
    const char* says;
};

using enum FileStep;
// The file operations of that save, in order, where files can be made without a name.
const std::vector<SaveStep> kUnnamedSteps { { CreateLock, "creating the lock LOCK" }, { Lock, "taking the lock LOCK" },
    { OpenForReading, "reading it" }, { Read, "reading it" }, { Read, "reading it" },
    { CreateUnnamed, "creating the copy of the damaged file" }, { Write, "writing the copy of the damaged file" },
    { Sync, "flushing the copy of the damaged file to the disk" }, { Link, "naming the copy of the damaged file" },
    { Close, "closing the copy of the damaged file" }, { CreateUnnamed, "creating the new file" },
    { Write, "writing the new file" }, { Sync, "flushing the new file to the disk" }, { Link, "naming the new file" },
    { Close, "closing the new file" }, { Rename, "putting the new file in place" }, { SyncDirectory, nullptr } };
// And where they cannot: each unnamed file is asked for in vain, and a temporary name is used.
const std::vector<SaveStep> kNamedSteps { { CreateLock, "creating the lock LOCK" }, { Lock, "taking the lock LOCK" },
    { OpenForReading, "reading it" }, { Read, "reading it" }, { Read, "reading it" }, { CreateUnnamed, nullptr },
    { CreateTemporary, "creating the copy of the damaged file" }, { Write, "writing the copy of the damaged file" },
    { Sync, "flushing the copy of the damaged file to the disk" },
    { RenameNoReplace, "naming the copy of the damaged file" }, { Close, "closing the copy of the damaged file" },
    { CreateUnnamed, nullptr }, { CreateTemporary, "creating the new file" }, { Write, "writing the new file" },
    { Sync, "flushing the new file to the disk" }, { Close, "closing the new file" },
    { Rename, "putting the new file in place" }, { SyncDirectory, nullptr } };

const std::vector<SaveStep>& StepsOf(Way way) { return way == Way::Unnamed ? kUnnamedSteps : kNamedSteps; }

std::vector<FileStep> FileSteps(Way way)
{
    std::vector<FileStep> steps;
    for (const SaveStep& step : StepsOf(way))
        steps.push_back(step.step);
    return steps;
}

// The index of the step that gives the copy its name: from then on the copy is there, whole.
std::size_t CopyNamed(Way way)
{
    const auto& steps = StepsOf(way);
    return static_cast<std::size_t>(std::ranges::find_if(steps, [](const SaveStep& step) {
        return step.says && std::string(step.says).starts_with("naming the copy");
    }) - steps.begin());
}

struct Error {
    const char* name;
    int value;
};
constexpr Error kErrors[] { { "ENOSPC", ENOSPC }, { "EIO", EIO }, { "EDQUOT", EDQUOT }, { "EROFS", EROFS },
    { "EACCES", EACCES }, { "EFBIG", EFBIG } };

struct FaultRow {
    Way way;
    std::size_t call; // index into StepsOf(way)
    Error error;
};

std::string RowName(const FaultRow& row)
{
    return std::string(row.way == Way::Unnamed ? "Unnamed" : "Named") + "_Call" + std::to_string(row.call + 1) + "_"
        + FileStepName(StepsOf(row.way)[row.call].step) + "_" + row.error.name;
}

void PrintTo(const FaultRow& row, std::ostream* out) { *out << RowName(row); }

// Every step that can fail the save, with every error.
std::vector<FaultRow> FailingRows()
{
    std::vector<FaultRow> rows;
    for (const Way way : { Way::Unnamed, Way::Named }) {
        for (std::size_t call = 0; call < StepsOf(way).size(); ++call) {
            for (const Error& error : kErrors) {
                if (StepsOf(way)[call].says)
                    rows.push_back({ way, call, error });
            }
        }
    }
    return rows;
}

std::vector<FaultRow> FolderFlushRows()
{
    std::vector<FaultRow> rows;
    for (const Way way : { Way::Unnamed, Way::Named }) {
        for (const Error& error : kErrors)
            rows.push_back({ way, StepsOf(way).size() - 1, error });
    }
    return rows;
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class RegistryFaultTest : public testing::TestWithParam<FaultRow> {
protected:
    void SetUp() override { m_registry.Write(kDamagedFile); }

    // Sets ScreenSize through a created key, with the Nth operation of the closing save failing.
    LONG SaveFailingCall(Way way, int failingCall, int error)
    {
        HKEY key = nullptr;
        const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key);
        if (created != ERROR_SUCCESS)
            return created;
        RegSetValueEx(key, "ScreenSize", REG_BINARY, kNewScreenSize.data(), static_cast<DWORD>(kNewScreenSize.size()));
        FailingFileCall fault(failingCall, error);
        if (way == Way::Named)
            fault.WithoutUnnamedFiles();
        const LONG closed = RegCloseKey(key);
        m_steps = fault.Steps();
        return closed;
    }

    LONG SaveFailingRow(const FaultRow& row)
    {
        return SaveFailingCall(row.way, static_cast<int>(row.call) + 1, row.error.value);
    }

    std::vector<std::filesystem::path> FilesNamedWith(const std::string& part) const
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_registry.FileDirectory())) {
            if (entry.path().filename().string().find(part) != std::string::npos)
                files.push_back(entry.path());
        }
        return files;
    }

    int CountCopies() const { return static_cast<int>(FilesNamedWith(".bad-").size()); }

    // Names of the save's own beside the lock's.
    int CountTemporaries() const
    {
        return static_cast<int>(std::ranges::count_if(FilesNamedWith(".~~"),
            [](const std::filesystem::path& path) { return !path.string().ends_with(".~~lock"); }));
    }

    bool HoldsTheNewValue() const
    {
        return m_registry.Text().find("\"ScreenSize\"=hex:00,00,80,40") != std::string::npos;
    }

    // The line a failure of `step` with `error` says.
    std::string SaysWhy(const SaveStep& step, int error) const
    {
        std::string says = step.says;
        if (const auto lock = says.find(kLockStep); lock != std::string::npos)
            says.replace(lock, std::strlen(kLockStep), m_registry.FilePath() + ".~~lock");
        return "cannot save " + m_registry.FilePath() + ": " + says + ": " + std::strerror(error) + "\n";
    }

    TemporaryRegistry m_registry;
    std::vector<FileStep> m_steps;
};

TEST_F(RegistryFaultTest, ASaveOfADamagedFileTakesEveryStepInOrderEitherWay)
{
    for (const Way way : { Way::Unnamed, Way::Named }) {
        m_registry.Write(kDamagedFile);
        for (const std::filesystem::path& copy : FilesNamedWith(".bad-"))
            std::filesystem::remove(copy);
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveFailingCall(way, 0, 0), ERROR_SUCCESS);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(m_steps, FileSteps(way));
        EXPECT_TRUE(HoldsTheNewValue());
        EXPECT_EQ(CountTemporaries(), 0);
    }
}

// The user may press OK again and again while the disk stays full: the damaged file is kept
// once, and again only when it has changed.
TEST_F(RegistryFaultTest, FailedSavesOfOneDamagedFileKeepOneCopyOfIt)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const FailingFileCall full(Rename, ENOSPC);
        EXPECT_EQ(SaveScreenSizeBytes(kNewScreenSize), ERROR_WRITE_FAULT);
    }
    const std::vector<std::filesystem::path> copies = FilesNamedWith(".bad-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TemporaryRegistry::ReadText(copies.front()), kDamagedFile);
    EXPECT_EQ(m_registry.Text(), kDamagedFile);

    const std::string otherDamage = std::string(kDamagedFile) + "another bad line\n";
    m_registry.Write(otherDamage);
    const FailingFileCall full(Rename, ENOSPC);
    EXPECT_EQ(SaveScreenSizeBytes(kNewScreenSize), ERROR_WRITE_FAULT);
    EXPECT_EQ(FilesNamedWith(".bad-").size(), 2u);
    EXPECT_EQ(m_registry.Text(), otherDamage);
}

using RegistryFailedStepTest = RegistryFaultTest;

TEST_P(RegistryFailedStepTest, LeavesTheFileAsItWasAndSaysWhy)
{
    const FaultRow row = GetParam();
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveFailingRow(row), ERROR_WRITE_FAULT);
    const std::string notice = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_steps.size(), row.call + 1) << "the save went on after the failing step";
    EXPECT_EQ(m_registry.Text(), kDamagedFile);
    EXPECT_EQ(CountTemporaries(), 0);
    EXPECT_EQ(CountCopies(), row.call > CopyNamed(row.way) ? 1 : 0);
    EXPECT_EQ(CountOf(notice, "cannot save"), 1) << notice;
    EXPECT_NE(notice.find(SaysWhy(StepsOf(row.way)[row.call], row.error.value)), std::string::npos) << notice;

    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveFailingCall(row.way, 0, 0), ERROR_SUCCESS) << "the failed save left the next one blocked";
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(HoldsTheNewValue());
    EXPECT_EQ(CountCopies(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryStepBeforeTheRename, RegistryFailedStepTest, testing::ValuesIn(FailingRows()),
    [](const auto& info) { return RowName(info.param); });

// Once the rename is done the new file is what every reader sees; a failing flush of the folder
// only risks losing it to a system crash, so the save stands and the risk is reported.
using RegistryFolderFlushTest = RegistryFaultTest;

TEST_P(RegistryFolderFlushTest, KeepsTheNewFileAndReportsTheRisk)
{
    const FaultRow row = GetParam();
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveFailingRow(row), ERROR_SUCCESS);
    const std::string notice = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(HoldsTheNewValue());
    EXPECT_EQ(CountTemporaries(), 0);
    EXPECT_NE(notice.find("could not be flushed"), std::string::npos) << notice;
    EXPECT_EQ(CountOf(notice, "cannot save"), 0) << notice;
}

INSTANTIATE_TEST_SUITE_P(AfterTheRename, RegistryFolderFlushTest, testing::ValuesIn(FolderFlushRows()),
    [](const auto& info) { return RowName(info.param); });

}
