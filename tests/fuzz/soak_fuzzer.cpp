// The whole program, driven as a person might and well beyond: the input bytes become a
// screen size, a registry file, the pictures and sounds beside the program and a script of
// taps anywhere, keys, hardware buttons with missing releases, every command and dialogs
// answered with any text. The sanitizer-built headless program acts it out in a child
// process, in a few runs that share the registry; it paints after every action and halts on
// the first sanitizer report, and a hang runs into a timeout. After each run: a normal end
// (or a bad line reported by number), the last paint complete, no sanitizer report, and the
// registry file readable once the program wrote it. A run ends right after OK in a settings
// dialog, the one action that saves, so the file is checked after every save: one that the
// program reported as failed left it byte for byte as it was. The registry's folder is
// sometimes read-only (which binds only a child that is not root).
#include "dialogs/ConfigureDlgIds.h"
#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/core/KeyCodes.h"
#include "platform/registry/RegistryFile.h"
#include "settings/CSettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr std::size_t kMostRuns = 3;
constexpr std::size_t kMostActions = 24;
constexpr std::size_t kMostDialogActions = 6;
constexpr int kTimeoutSeconds = 60;
constexpr int kUsualCoordinate = 1000;
constexpr int kMinSide = 64;
constexpr int kLargeSide = 1024;
constexpr int kMaxSide = 8192;
constexpr std::size_t kLongestText = 24;
constexpr std::size_t kHugeText = 4096;
constexpr std::size_t kLongestFile = 4096;
constexpr int kBadLine = 2;
constexpr const char* kProgramName = "gradix";
// The child halts on the first report; leaks count, but for the suppressed ones of libraries.
// clang 14's leak checker misreads the dynamic thread-local blocks of glibc 2.36 and crashes in
// its tracer ("Tracer caught signal 11"), so it does not track them.
constexpr const char* kSanitizerOptions
    = "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "
      "LSAN_OPTIONS=print_suppressions=0:suppressions=";
constexpr const char* kRegistryFolder = "settings";
constexpr const char* kRegistryFile = "settings/registry.reg";
constexpr const char* kSaveFailed = "message \"创建注册表失败\"";
constexpr auto kWritableFolder = std::filesystem::perms::owner_all | std::filesystem::perms::group_read
    | std::filesystem::perms::group_exec | std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
constexpr auto kReadOnlyFolder = kWritableFolder & ~std::filesystem::perms::owner_write;

// The commands that open no dialog; AddDialogActions gives the others. 32781 opens the
// calibration screen, which saves on Return and on a tap of its drawn OK.
constexpr std::array<unsigned, 11> kCommands { 32771, 32772, 32775, 32776, 32777, 32779, 32780, 32781, 57600, 57665,
    0 };
constexpr unsigned kScreenSet = 32773;
constexpr unsigned kMeasure = 32778;
// Every command that opens a dialog.
constexpr std::array<unsigned, 4> kDialogCommands { 104, kScreenSet, kMeasure, 57664 };
constexpr std::array<unsigned, 14> kKeys { VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_F1, VK_F2, VK_F3, VK_F4, VK_APP1,
    VK_APP2, VK_APP3, VK_APP4, VK_RETURN, VK_ESCAPE };
// The dialogs' controls.
constexpr std::array<unsigned, 5> kScreenSizes { IDC_STANDARD_35, IDC_STANDARD_37, IDC_STANDARD_38, IDC_STANDARD_40,
    IDC_CUSTOM_SIZE };
constexpr unsigned kCustomSize = IDC_CUSTOM_SIZE;
constexpr unsigned kCustomSizeEdit = IDC_CUSTOM_INCHES;
constexpr unsigned kHeightKnown = IDC_DISTANCE_FROM_HEIGHT;
constexpr unsigned kHeightEdit = IDC_INPUT_HEIGHT;
constexpr unsigned kDistanceKnown = IDC_HEIGHT_FROM_DISTANCE;
constexpr unsigned kDistanceEdit = IDC_INPUT_DISTANCE;
constexpr std::array<unsigned, 3> kUnitLists { IDC_HEIGHT_UNIT, IDC_DISTANCE_UNIT, IDC_RESULT_UNIT };
constexpr unsigned kResultUnitList = IDC_RESULT_UNIT;
constexpr int kUnits = 6;
constexpr unsigned kAutomaticAngles = IDC_AUTO_ANGLE;
constexpr unsigned kManualAngles = IDC_MANUAL_ANGLE;
constexpr unsigned kTopAngleEdit = IDC_ANGLE_TOP;
constexpr unsigned kBottomAngleEdit = IDC_ANGLE_BOTTOM;
constexpr std::array kDoubleValues { "MountainHeight", "MountainDistance", "AngleTop", "AngleBottom" };
constexpr std::array kIntegerValues { "MountainMethod", "UnitHeight", "UnitDistance", "UnitResult", "AngleMethod" };
constexpr std::array kProgramFiles { "images.jpg", "right.wav", "wrong.wav", "End.wav" };
constexpr std::array kTexts { "3.7", "10", "0", "-0", "-5", "15.999", "2", "1e308", "1e39", "-1e39", "3.4028236e38",
    "99999999999999999999", "nan", "NaN", "inf", "-inf", "", "abc", "0x10", " 12 ", "1e-320", "1,5", "-2147483649",
    "4294967296", "9e9999" };

template<typename T> std::string Hex(const T& value)
{
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
    std::string text = "hex:";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        static constexpr char kDigits[] = "0123456789abcdef";
        text += (i ? "," : "");
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

template<typename T, std::size_t N> T Pick(FuzzedDataProvider& input, const std::array<T, N>& choices)
{
    return choices[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

std::string Printable(std::string text)
{
    for (char& each : text)
        each = static_cast<char>(' ' + static_cast<unsigned char>(each) % ('~' - ' ' + 1));
    return text;
}

double AnyDouble(FuzzedDataProvider& input)
{
    constexpr std::array<double, 10> kSpecial { std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(), -1e300, 1e10, -0.0, 3e9 };
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return Pick(input, kSpecial);
    case 1:
        return input.ConsumeFloatingPointInRange(-1000.0, 1000.0);
    default:
        return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    }
}

std::string RegistryValue(FuzzedDataProvider& input, const std::string& name)
{
    const std::string quoted = "\"" + name + "\"=";
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return quoted + Hex(static_cast<float>(AnyDouble(input)));
    case 1:
        return quoted + Hex(AnyDouble(input));
    case 2:
        return quoted + Hex(input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 7) : input.ConsumeIntegral<int>());
    case 3: {
        std::string bytes = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 12));
        std::string text = "hex:";
        for (const char each : bytes)
            text += Hex(each).substr(4) + ",";
        return quoted + text.substr(0, text.size() - (bytes.empty() ? 0 : 1));
    }
    case 4:
        return quoted + "dword:" + std::to_string(input.ConsumeIntegral<std::uint32_t>() % 100000000);
    case 5:
        return quoted + "\"" + Printable(input.ConsumeRandomLengthString(kLongestText)) + "\"";
    case 6:
        return quoted + "-";
    default:
        return Printable(input.ConsumeRandomLengthString(kLongestText));
    }
}

// What UTF-16 does not allow, or what is not a character, as registry editors keep it in a string.
const std::array<std::u16string_view, 8> kOddUnits { u"\xD800", u"\xDC00", u"\xDBFF\xDBFF", u"\xDE00\xD83D",
    u"\xD83D\xDE00", u"\xFFFF\xFFFE", std::u16string_view(u"\0", 1), u"\xD800\r" };
// Bytes that are not UTF-8, in an 8-bit file.
constexpr std::array<std::string_view, 4> kOddBytes { "\xC0\x80", "\xED\xA0\x80", "\xFF\xFE", "\x80" };
constexpr char16_t kOddMark = u'\x01';

// Another program's key, with odd text at kOddMark, in a string, a comment and a key's name.
std::string OtherKey(const char* end)
{
    const std::string odd(1, static_cast<char>(kOddMark));
    return std::string(end) + "[HKEY_CURRENT_USER\\Software\\Other" + odd + "]" + end + "\"Text\"=\"a" + odd + "b\""
        + end + ";" + odd + end;
}

// The text's bytes as UTF-16LE code units, each kOddMark giving way to `odd`.
std::string Utf16LeWith(const std::string& text, std::u16string_view odd)
{
    std::string bytes = "\xFF\xFE";
    const auto append = [&bytes](char16_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    for (const char each : text) {
        if (each == static_cast<char>(kOddMark))
            std::ranges::for_each(odd, append);
        else
            append(static_cast<unsigned char>(each));
    }
    return bytes;
}

std::string BytesWith(std::string text, std::string_view odd)
{
    for (auto mark = text.find(static_cast<char>(kOddMark)); mark != std::string::npos;
         mark = text.find(static_cast<char>(kOddMark)))
        text.replace(mark, 1, odd);
    return text;
}

// The values the program reads, some missing, short, long, not numbers or out of range,
// among other keys and lines that may or may not be well-formed; and sometimes another
// program's key holding what is not text, in a UTF-16 file or an 8-bit one.
std::string RegistryText(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return input.ConsumeRandomLengthString(kLongestFile);
    std::ostringstream text;
    const char* end = input.ConsumeBool() ? "\n" : "\r\n";
    if (input.ConsumeIntegralInRange(0, 3) != 0)
        text << "Windows Registry Editor Version 5.00" << end << end;
    const char* key = input.ConsumeIntegralInRange(0, 5) != 0 ? CSettingsStore::kRegistryKey : "Software\\Other";
    text << "[HKEY_CURRENT_USER\\" << key << "]" << end;
    std::vector<std::string> names { CSettingsStore::kScreenSizeValue };
    names.insert(names.end(), kDoubleValues.begin(), kDoubleValues.end());
    names.insert(names.end(), kIntegerValues.begin(), kIntegerValues.end());
    for (const std::string& name : names) {
        for (int copies = input.ConsumeIntegralInRange(0, 2); copies > 0; --copies)
            text << RegistryValue(input, name) << end;
    }
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return text.str();
    case 1:
        return BytesWith(text.str() + OtherKey(end), Pick(input, kOddBytes));
    default:
        return Utf16LeWith(text.str() + OtherKey(end), Pick(input, kOddUnits));
    }
}

std::string DialogText(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
    case 1:
        return Pick(input, kTexts);
    case 2:
        return std::to_string(AnyDouble(input));
    case 3:
        return std::string(input.ConsumeIntegralInRange<std::size_t>(1, kHugeText), input.ConsumeBool() ? '9' : 'x');
    default:
        return Printable(input.ConsumeRandomLengthString(kLongestText));
    }
}

std::string Set(unsigned control, const std::string& text)
{
    return "dialog set " + std::to_string(control) + " " + text;
}

std::string Click(unsigned control) { return "dialog click " + std::to_string(control); }

void AddScreenSizeActions(FuzzedDataProvider& input, std::vector<std::string>& script)
{
    const unsigned size = Pick(input, kScreenSizes);
    script.push_back(Click(size));
    if (size == kCustomSize)
        script.push_back(Set(kCustomSizeEdit, DialogText(input)));
}

// Each edit is typed into after the choice that enables it.
void AddConfigureActions(FuzzedDataProvider& input, std::vector<std::string>& script)
{
    for (std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, kMostDialogActions); i > 0; --i) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            script.push_back(Click(kHeightKnown));
            script.push_back(Set(kHeightEdit, DialogText(input)));
            break;
        case 1:
            script.push_back(Click(kDistanceKnown));
            script.push_back(Set(kDistanceEdit, DialogText(input)));
            break;
        case 2:
            script.push_back("dialog select " + std::to_string(Pick(input, kUnitLists)) + " "
                + std::to_string(input.ConsumeIntegralInRange(0, kUnits - 1)));
            break;
        case 3:
            script.push_back(Click(kManualAngles));
            script.push_back(Set(kTopAngleEdit, DialogText(input)));
            script.push_back(Set(kBottomAngleEdit, DialogText(input)));
            break;
        default:
            script.push_back(input.ConsumeBool() ? Click(kAutomaticAngles) : Set(kResultUnitList, DialogText(input)));
        }
    }
}

// Opens a dialog and acts on it. False when the run cannot go on: after OK, which leaves the
// dialog open when a value is refused, and when the dialog is left open.
bool AddDialogActions(FuzzedDataProvider& input, std::vector<std::string>& script)
{
    const unsigned command = Pick(input, kDialogCommands);
    script.push_back("command " + std::to_string(command));
    if (command == kScreenSet)
        AddScreenSizeActions(input, script);
    else if (command == kMeasure)
        AddConfigureActions(input, script);
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0:
        return false;
    case 1:
    case 2:
    case 3:
        script.push_back("dialog cancel");
        return true;
    default:
        script.push_back("dialog ok");
        return command != kScreenSet && command != kMeasure;
    }
}

int Coordinate(FuzzedDataProvider& input)
{
    return input.ConsumeIntegralInRange(0, 3) != 0 ? input.ConsumeIntegralInRange(-10, kUsualCoordinate)
                                                   : input.ConsumeIntegral<int>();
}

std::string Script(FuzzedDataProvider& input)
{
    std::vector<std::string> script;
    bool goesOn = true;
    for (std::size_t i = input.ConsumeIntegralInRange<std::size_t>(0, kMostActions); i > 0 && goesOn; --i) {
        switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0:
        case 1:
            script.push_back("command "
                + std::to_string(input.ConsumeIntegralInRange(0, 19) != 0 ? Pick(input, kCommands)
                                                                          : input.ConsumeIntegralInRange(0u, 0xFFFFu)));
            break;
        case 2:
        case 3:
        case 4:
            script.push_back("tap " + std::to_string(Coordinate(input)) + " " + std::to_string(Coordinate(input)));
            break;
        case 5:
            script.push_back(std::string(input.ConsumeBool() ? "keydown " : "keyup ")
                + std::to_string(input.ConsumeBool() ? Pick(input, kKeys) : input.ConsumeIntegralInRange(1u, 0xFEu)));
            break;
        case 6:
            // Now and then the window is dragged to a new size instead, mid-run or under a dialog.
            if (input.ConsumeIntegralInRange(0, 3) == 0)
                script.push_back("resize " + std::to_string(input.ConsumeIntegralInRange(kMinSide, kLargeSide)) + " "
                    + std::to_string(input.ConsumeIntegralInRange(kMinSide, kLargeSide)));
            else
                script.push_back(std::string(input.ConsumeBool() ? "press " : "release ")
                    + std::to_string(input.ConsumeIntegralInRange(1, 4)));
            break;
        default:
            goesOn = AddDialogActions(input, script);
        }
    }
    // An ill-formed line ends the run with its number.
    if (goesOn && input.ConsumeIntegralInRange(0, 4) == 0)
        script.push_back(Printable(input.ConsumeRandomLengthString(kLongestText)));
    std::string text;
    for (const std::string& line : script)
        text += line + "\n";
    return text;
}

// Any size from the smallest to the largest, but not both sides at their largest.
std::string Screen(FuzzedDataProvider& input)
{
    const auto side = [&](bool largest) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return kMinSide;
        case 1:
            return largest ? kMaxSide : kLargeSide;
        default:
            return input.ConsumeIntegralInRange(kMinSide, kLargeSide);
        }
    };
    const int width = side(true);
    const int height = side(width != kMaxSide);
    return std::to_string(width) + "x" + std::to_string(height);
}

// The pictures and sounds beside the program: its own, missing, cut short or any bytes.
void LayOutProgramFiles(FuzzedDataProvider& input, const ScratchDirectory& directory)
{
    for (const std::string name : kProgramFiles) {
        const std::filesystem::path own = std::filesystem::path(GRADIX_PROGRAM).parent_path() / name;
        const std::filesystem::path beside = directory.File(name);
        std::error_code ignored;
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            break;
        case 1:
            std::filesystem::copy_file(own, beside, ignored);
            std::filesystem::resize_file(beside, input.ConsumeIntegralInRange<std::size_t>(0, kLongestFile), ignored);
            break;
        case 2:
            directory.Write(name, input.ConsumeRandomLengthString(kLongestFile));
            break;
        default:
            std::filesystem::copy_file(own, beside, ignored);
        }
    }
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool StartsWithAny(const std::string& line, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (line.starts_with(prefix))
            return true;
    }
    return false;
}

bool TraceIsWhole(const std::string& trace)
{
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (!StartsWithAny(line, { "line ", "ellipse ", "text ", "bitmap " }))
            return false;
    }
    return true;
}

// A line as stored, in the file's own encoding: its bytes, its line end apart, and its
// characters where they are ASCII, for telling keys apart.
struct StoredLine {
    std::string bytes;
    std::string end;
    std::string ascii;
};

// After the byte-order mark, which is no line's.
std::vector<StoredLine> StoredLines(const std::string& file)
{
    const bool utf16 = file.starts_with("\xFF\xFE");
    const std::size_t width = utf16 ? 2 : 1;
    const auto unitAt = [&](std::size_t at) {
        return at + width > file.size()
            ? -1
            : static_cast<unsigned char>(file[at]) | (utf16 ? static_cast<unsigned char>(file[at + 1]) << 8 : 0);
    };
    std::vector<StoredLine> lines(1);
    const std::size_t start = utf16 ? 2 : file.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t at = start; at + width <= file.size(); at += width) {
        const int code = unitAt(at);
        const std::string unit = file.substr(at, width);
        if (code == '\r' && unitAt(at + width) == '\n') {
            lines.back().end = unit + file.substr(at + width, width);
            lines.emplace_back();
            at += width;
        } else if (code == '\n') {
            lines.back().end = unit;
            lines.emplace_back();
        } else {
            lines.back().bytes += unit;
            lines.back().ascii += code < 0x80 ? static_cast<char>(code) : '?';
        }
    }
    return lines;
}

std::string Lower(std::string text)
{
    for (char& each : text)
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return text;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Every line but those of Gradix's own key and the empty ones, which Gradix may add; and the
// first line, which Gradix adds where the file had none (only a file of blank lines reads so).
std::vector<StoredLine> LinesNotOurs(const std::string& file, bool withFirstLine)
{
    static const std::string ourHeader
        = Lower("[HKEY_CURRENT_USER\\" + std::string(CSettingsStore::kRegistryKey) + "]");
    std::vector<StoredLine> kept;
    bool ours = false;
    for (const StoredLine& line : StoredLines(file)) {
        const std::string content = Trimmed(line.ascii);
        if (content.starts_with('['))
            ours = Lower(content) == ourHeader;
        if (!ours && !line.bytes.empty())
            kept.push_back(line);
    }
    if (!withFirstLine && !kept.empty())
        kept.erase(kept.begin());
    return kept;
}

// Byte for byte, but that a last line without an end may gain one when Gradix adds a line after it.
bool KeepsWhatIsNotOurs(const std::string& before, const std::string& after)
{
    const std::vector<StoredLine> lines = StoredLines(before);
    const bool hadFirstLine
        = std::ranges::any_of(lines, [](const StoredLine& line) { return !Trimmed(line.ascii).empty(); });
    return std::ranges::equal(LinesNotOurs(before, true), LinesNotOurs(after, hadFirstLine),
        [](const StoredLine& old, const StoredLine& now) {
            return old.bytes == now.bytes && (old.end.empty() || old.end == now.end);
        });
}

class Soak {
public:
    // The program reads its pictures and sounds from its own directory: a link to it sits
    // among the files of each input.
    Soak()
    {
        const std::string program = m_directory.File(kProgramName);
        std::error_code error;
        std::filesystem::create_hard_link(GRADIX_PROGRAM, program, error);
        if (error)
            std::filesystem::copy_file(GRADIX_PROGRAM, program);
    }

    void Run(FuzzedDataProvider& input)
    {
        const std::string screen = Screen(input);
        const bool logSounds = input.ConsumeIntegralInRange(0, 3) != 0;
        std::error_code ignored;
        std::filesystem::permissions(m_directory.File(kRegistryFolder), kWritableFolder, ignored);
        m_directory.Clear(kProgramName);
        std::filesystem::create_directory(m_directory.File(kRegistryFolder));
        if (input.ConsumeIntegralInRange(0, 4) != 0)
            m_directory.Write(kRegistryFile, RegistryText(input));
        if (input.ConsumeIntegralInRange(0, 3) == 0)
            std::filesystem::permissions(m_directory.File(kRegistryFolder), kReadOnlyFolder, ignored);
        LayOutProgramFiles(input, m_directory);
        for (std::size_t run = input.ConsumeIntegralInRange<std::size_t>(1, kMostRuns); run > 0; --run)
            RunOnce(screen, logSounds, Script(input));
    }

private:
    std::string ProgramCommand(const std::string& screen, bool logSounds) const
    {
        std::ostringstream command;
        command << "cd " << m_directory.File("") << " && " << kSanitizerOptions << GRADIX_LSAN_SUPPRESSIONS
                << " timeout -k 5 " << kTimeoutSeconds << " ./" << kProgramName << " --headless --screen " << screen
                << " --registry " << kRegistryFile << " --script script.txt --trace trace.txt"
                << (logSounds ? " --sound-log sounds.txt" : "") << " </dev/null >stdout.txt 2>stderr.txt;"
                << " echo $? >status.txt";
        return command.str();
    }

    void RunOnce(const std::string& screen, bool logSounds, const std::string& script)
    {
        const std::string registryBefore = ReadText(m_directory.File(kRegistryFile));
        m_directory.Write("script.txt", script);
        std::error_code ignored;
        std::filesystem::remove(m_directory.File("trace.txt"), ignored);
        std::system(ProgramCommand(screen, logSounds).c_str());

        const int status = std::atoi(ReadText(m_directory.File("status.txt")).c_str());
        const std::string errors = ReadText(m_directory.File("stderr.txt"));
        const std::string registry = ReadText(m_directory.File(kRegistryFile));
        const bool saveFailed = ReadText(m_directory.File("stdout.txt")).find(kSaveFailed) != std::string::npos;
        const bool ended
            = status == 0 || (status == kBadLine && errors.find("gradix: script line ") != std::string::npos);
        const bool sanitizerQuiet
            = errors.find("Sanitizer") == std::string::npos && errors.find("runtime error") == std::string::npos;
        const bool painted = status != 0
            || (std::filesystem::exists(m_directory.File("trace.txt"))
                && TraceIsWhole(ReadText(m_directory.File("trace.txt"))));
        const bool registryReadable = registry == registryBefore || RegistryFile::Parse(registry).Problems().empty();
        const bool failedSaveChangedNothing = !saveFailed || registry == registryBefore;
        const bool keptWhatIsNotOurs = registry == registryBefore
            || !RegistryFile::Parse(registryBefore).Problems().empty() || KeepsWhatIsNotOurs(registryBefore, registry);
        if (ended && sanitizerQuiet && painted && registryReadable && failedSaveChangedNothing && keptWhatIsNotOurs)
            return;
        std::cerr << "soak: screen " << screen << ", status " << status << (painted ? "" : ", trace broken")
                  << (registryReadable ? "" : ", registry file unreadable")
                  << (failedSaveChangedNothing ? "" : ", a failed save changed the file")
                  << (keptWhatIsNotOurs ? "" : ", a save changed what is not Gradix's") << "\n--- registry before\n"
                  << registryBefore << "\n--- script\n"
                  << script << "--- stderr\n"
                  << errors << "\n";
        std::abort();
    }

    ScratchDirectory m_directory { std::filesystem::path(GRADIX_PROGRAM).parent_path() };
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Soak s_soak;
    FuzzedDataProvider input(data, size);
    s_soak.Run(input);
    return 0;
}
