// The registry file reader: whatever the file holds, reading it neither faults nor loses
// what it understood; a rewrite reads back clean and unchanged; a value set through the
// registry calls reads back exactly, beside every other value of the key.
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryStorage.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/helpers/RunPaths.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kSettingsKey = "Software\\Orlenby\\Gradix";
constexpr const char* kFullKey = "HKEY_CURRENT_USER\\Software\\Orlenby\\Gradix";
// CheckQueriesMatchTheFile asks for these names alone; other names are compared only through
// parsed files.
constexpr std::array kValueNames { "ScreenSize", "MountainHeight", "MountainDistance", "MountainMethod", "UnitHeight",
    "UnitDistance", "UnitResult", "AngleMethod", "AngleTop", "AngleBottom" };
constexpr std::size_t kLongestValue = 16;
constexpr std::size_t kLongestName = 12;
constexpr DWORD kHighestType = 11;

// Names compare without regard to case, as the registry's do.
bool SameValues(const RegistryFile::Values& left, const RegistryFile::Values& right)
{
    // With equal sizes, looking up each left name in `right` is enough: `right` then has no room
    // for a name that `left` lacks.
    if (left.size() != right.size())
        return false;
    for (const auto& [name, value] : left) {
        const auto found = right.find(name);
        if (found == right.end() || !(found->second == value))
            return false;
    }
    return true;
}

std::string WithoutCarriageReturns(std::string text)
{
    // Takes out every carriage return, not only those at line ends, so both sides of a comparison
    // must pass through here.
    std::erase(text, '\r');
    return text;
}

void CheckRewriteIsStable(const std::string& text)
{
    const RegistryFile first = RegistryFile::Parse(text);
    const std::string rewritten = first.Serialise();
    const RegistryFile second = RegistryFile::Parse(rewritten);
    // Problems are asked of the second parse only: `text` is arbitrary and may well be damaged,
    // but what Serialise writes must not be.
    FUZZ_CHECK(second.Problems().empty());
    // Rewriting changes nothing more, but for stray carriage returns at the ends of lines in a
    // file of plain line ends: each rewrite drops one of them.
    FUZZ_CHECK(WithoutCarriageReturns(RegistryFile::Parse(rewritten).Serialise()) == WithoutCarriageReturns(rewritten));
    FUZZ_CHECK(SameValues(second.ValuesOf(kFullKey), first.ValuesOf(kFullKey)));
    // Compared apart from the values, since a key that exists without values has none to show for
    // itself.
    FUZZ_CHECK(second.HasKey(kFullKey) == first.HasKey(kFullKey));
}

std::string ValueName(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return kValueNames[input.ConsumeIntegralInRange<std::size_t>(0, kValueNames.size() - 1)];
    // May come out empty, and may hold quotes and backslashes, which the file must carry through
    // unharmed.
    std::string name = input.ConsumeRandomLengthString(kLongestName);
    // Folds any byte into the 95 characters from space to tilde: 200 % 95 is 10, which gives '*'.
    // Without the unsigned cast a negative char would leave a negative remainder and fall below
    // the space.
    for (char& each : name)
        each = static_cast<char>(' ' + static_cast<unsigned char>(each) % ('~' - ' ' + 1));
    return name;
}

RegistryFile::Value Value(FuzzedDataProvider& input)
{
    RegistryFile::Value value;
    value.type = input.ConsumeBool() ? REG_BINARY : input.ConsumeIntegralInRange<DWORD>(0, kHighestType);
    const std::size_t size
        = value.type == REG_DWORD ? sizeof(DWORD) : input.ConsumeIntegralInRange<std::size_t>(0, kLongestValue);
    value.data = input.ConsumeBytes<BYTE>(size);
    // ConsumeBytes returns fewer bytes when the input runs out; the zeros added here keep a
    // REG_DWORD at its four bytes.
    value.data.resize(size);
    return value;
}

void CheckSetValueReadsBack(const std::string& text, const std::string& name, const RegistryFile::Value& value)
{
    RegistryFile file = RegistryFile::Parse(text);
    // Copied before SetValue, so that the expectation is built independently of the call under
    // test.
    RegistryFile::Values expected = file.ValuesOf(kFullKey);
    file.SetValue(kFullKey, name, value);
    const RegistryFile reread = RegistryFile::Parse(file.Serialise());
    FUZZ_CHECK(reread.Problems().empty());
    // emplace leaves an existing entry alone, so the old value has to go first, even one whose
    // name differs only in case.
    expected.erase(name);
    expected.emplace(name, value);
    FUZZ_CHECK(SameValues(reread.ValuesOf(kFullKey), expected));
}

// Every value reads back through the calls the program makes, whatever buffer it offers.
void CheckQueriesMatchTheFile(const RegistryFile& file)
{
    HKEY key = nullptr;
    const bool opened = RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS;
    FUZZ_CHECK(opened == file.HasKey(kFullKey));
    if (!opened)
        return;
    const RegistryFile::Values values = file.ValuesOf(kFullKey);
    for (const char* name : kValueNames) {
        // Room for eight bytes, while the file may hold longer values, so the case of a buffer too
        // small is met as well.
        std::array<BYTE, sizeof(double)> data {};
        DWORD size = sizeof data;
        DWORD type = 0;
        const LONG result = RegQueryValueEx(key, name, &type, data.data(), &size);
        const auto stored = values.find(name);
        if (stored == values.end()) {
            FUZZ_CHECK(result != ERROR_SUCCESS);
            continue;
        }
        // On return `size` is the stored length even if the data did not fit. A value of 12 bytes
        // must give 12 and a failure, one of 8 bytes gives 8 and success.
        FUZZ_CHECK(size == stored->second.data.size());
        FUZZ_CHECK((result == ERROR_SUCCESS) == (size <= data.size()));
        if (result == ERROR_SUCCESS)
            FUZZ_CHECK(std::equal(stored->second.data.begin(), stored->second.data.end(), data.begin()));
    }
    RegCloseKey(key);
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// A save that changes nothing leaves even a damaged file as it was; any other save writes a clean one.
void CheckSavingKeepsTheOtherValues(const std::string& path, const std::string& name, const RegistryFile::Value& value)
{
    const std::string bytesBefore = FileBytes(path);
    RegistryFile before;
    RegistryStorage::Load(path, before);
    HKEY key = nullptr;
    // Creates the key where the file has none, so this check, unlike the queries, needs no key to
    // begin with.
    FUZZ_CHECK(RegCreateKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key) == ERROR_SUCCESS);
    RegSetValueEx(key, name.c_str(), value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
    FUZZ_CHECK(RegCloseKey(key) == ERROR_SUCCESS);

    RegistryFile after;
    RegistryStorage::Load(path, after);
    // Problems may remain only if not a byte changed, as when the value set was already stored;
    // the comparison below still applies then.
    FUZZ_CHECK(after.Problems().empty() || FileBytes(path) == bytesBefore);
    RegistryFile::Values expected = before.ValuesOf(kFullKey);
    expected.erase(name);
    expected.emplace(name, value);
    FUZZ_CHECK(SameValues(after.ValuesOf(kFullKey), expected));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory s_directory;
    FuzzedDataProvider input(data, size);
    const bool throughTheFile = input.ConsumeBool();
    const std::string name = ValueName(input);
    const RegistryFile::Value value = Value(input);
    // Takes all that is left, so it must come last. Changing the order of these draws changes what
    // every saved input means.
    const std::string text = input.ConsumeRemainingBytesAsString();

    CheckRewriteIsStable(text);
    CheckSetValueReadsBack(text, name, value);
    if (throughTheFile) {
        s_directory.Clear();
        const std::string path = s_directory.Write("registry.reg", text);
        SetRegistryFilePath(path);
        // Goes before the saving check, which alters the file and would leave it different from
        // `text`.
        CheckQueriesMatchTheFile(RegistryFile::Parse(text));
        CheckSavingKeepsTheOtherValues(path, name, value);
    }
    return 0;
}
