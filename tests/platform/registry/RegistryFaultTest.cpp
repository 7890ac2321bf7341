// Every file operation of a save made to fail in turn, with each error a full, failing or
// read-only disk gives: the file stays byte for byte as it was and the save says it failed.
#include "platform/registry/Registry.h"

#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gtest/gtest.h>

#include <cerrno>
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

using enum FileStep;
// The file operations of that save, in order.
const std::vector<FileStep> kSaveSteps { CreateLock, Lock, OpenForReading, Read, Read, CreateCopy, Write, Sync, Close,
    CreateTemporary, Write, Sync, Close, Rename, SyncDirectory };
// The last operation that writes the copy of the damaged file.
constexpr std::size_t kCopyClosed = 8;

struct Error {
    const char* name;
    int value;
};
constexpr Error kErrors[] { { "ENOSPC", ENOSPC }, { "EIO", EIO }, { "EDQUOT", EDQUOT }, { "EROFS", EROFS },
    { "EACCES", EACCES } };

struct FaultRow {
    std::size_t call; // index into kSaveSteps
    Error error;
};

std::string RowName(const FaultRow& row)
{
    return "Call" + std::to_string(row.call + 1) + "_" + FileStepName(kSaveSteps[row.call]) + "_" + row.error.name;
}

void PrintTo(const FaultRow& row, std::ostream* out) { *out << RowName(row); }

std::vector<FaultRow> Rows(std::size_t first, std::size_t end)
{
    std::vector<FaultRow> rows;
    for (std::size_t call = first; call < end; ++call) {
        for (const Error& error : kErrors)
            rows.push_back({ call, error });
    }
    return rows;
}

class RegistryFaultTest : public testing::TestWithParam<FaultRow> {
protected:
    void SetUp() override { m_registry.Write(kDamagedFile); }

    // Sets ScreenSize through a created key, with the Nth operation of the closing save, or its
    // first of one kind, failing.
    template<typename Which> LONG SaveFailingCall(Which failingCall, int error)
    {
        HKEY key = nullptr;
        const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key);
        if (created != ERROR_SUCCESS)
            return created;
        RegSetValueEx(key, "ScreenSize", REG_BINARY, kNewScreenSize.data(), static_cast<DWORD>(kNewScreenSize.size()));
        const FailingFileCall fault(failingCall, error);
        const LONG closed = RegCloseKey(key);
        m_steps = fault.Steps();
        return closed;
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

    int CountFilesNamedWith(const std::string& part) const { return static_cast<int>(FilesNamedWith(part).size()); }

    bool HoldsTheNewValue() const
    {
        return m_registry.Text().find("\"ScreenSize\"=hex:00,00,80,40") != std::string::npos;
    }

    TemporaryRegistry m_registry;
    std::vector<FileStep> m_steps;
};

TEST_F(RegistryFaultTest, ASaveOfADamagedFileTakesEveryStepInOrder)
{
    EXPECT_EQ(SaveFailingCall(0, 0), ERROR_SUCCESS);
    EXPECT_EQ(m_steps, kSaveSteps);
    EXPECT_TRUE(HoldsTheNewValue());
}

// The user may press OK again and again while the disk stays full: the damaged file is kept
// once, and again only when it has changed.
TEST_F(RegistryFaultTest, FailedSavesOfOneDamagedFileKeepOneCopyOfIt)
{
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_EQ(SaveFailingCall(Rename, ENOSPC), ERROR_WRITE_FAULT);
    const std::vector<std::filesystem::path> copies = FilesNamedWith(".bad-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(TemporaryRegistry::ReadText(copies.front()), kDamagedFile);
    EXPECT_EQ(m_registry.Text(), kDamagedFile);

    const std::string otherDamage = std::string(kDamagedFile) + "another bad line\n";
    m_registry.Write(otherDamage);
    EXPECT_EQ(SaveFailingCall(Rename, ENOSPC), ERROR_WRITE_FAULT);
    EXPECT_EQ(FilesNamedWith(".bad-").size(), 2u);
    EXPECT_EQ(m_registry.Text(), otherDamage);
}

using RegistryFailedStepTest = RegistryFaultTest;

TEST_P(RegistryFailedStepTest, LeavesTheFileAsItWasAndNoTemporary)
{
    const FaultRow row = GetParam();
    EXPECT_EQ(SaveFailingCall(static_cast<int>(row.call) + 1, row.error.value), ERROR_WRITE_FAULT);
    EXPECT_EQ(m_steps.size(), row.call + 1) << "the save went on after the failing step";
    EXPECT_EQ(m_registry.Text(), kDamagedFile);
    EXPECT_EQ(CountFilesNamedWith(".~save~"), 0);
    EXPECT_EQ(CountFilesNamedWith(".bad-"), row.call > kCopyClosed ? 1 : 0);

    EXPECT_EQ(SaveFailingCall(0, 0), ERROR_SUCCESS) << "the failed save left the next one blocked";
    EXPECT_TRUE(HoldsTheNewValue());
}

INSTANTIATE_TEST_SUITE_P(EveryStepBeforeTheRename, RegistryFailedStepTest,
    testing::ValuesIn(Rows(0, kSaveSteps.size() - 1)), [](const auto& info) { return RowName(info.param); });

// Once the rename is done the new file is what every reader sees; a failing flush of the folder
// only risks losing it to a system crash, so the save stands and the risk is reported.
using RegistryFolderFlushTest = RegistryFaultTest;

TEST_P(RegistryFolderFlushTest, KeepsTheNewFileAndReportsTheRisk)
{
    const FaultRow row = GetParam();
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveFailingCall(static_cast<int>(row.call) + 1, row.error.value), ERROR_SUCCESS);
    const std::string notice = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(HoldsTheNewValue());
    EXPECT_EQ(CountFilesNamedWith(".~save~"), 0);
    EXPECT_NE(notice.find("could not be flushed"), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(AfterTheRename, RegistryFolderFlushTest,
    testing::ValuesIn(Rows(kSaveSteps.size() - 1, kSaveSteps.size())),
    [](const auto& info) { return RowName(info.param); });

}
