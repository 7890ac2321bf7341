/*
 * Drives the screen size dialog through script-like actions and checks which size it opens on,
 * which input it accepts or refuses, and which bytes end up in the registry. The shared fixture
 * gives each test its own registry, screen, message log and dialog. A test usually stores bytes,
 * opens the dialog, acts on it and reads the state back; the stored value must be in place before
 * the dialog opens. Later suites build their own dialog from given screen facts, to cover displays
 * that report their size, finger input and the question asked before an unlikely size.
 */
#include "dialogs/CScreenSizeDlg.h"

#include "dialogs/ScreenSizeDlgIds.h"
#include "platform/automation/DialogProbe.h"
#include "platform/core/NumberText.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/window/EmulatedScreen.h"
#include "platform/window/TouchTarget.h"
#include "tests/dialogs/DlgTestSupport.h"
#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/TemporaryRegistry.h"
#include "tests/helpers/TouchSize.h"

#include <QApplication>
#include <QMouseEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kScreenSize = "ScreenSize";
// 3.7 as a float is 1.85 x 2, and the fraction 0.85 x 2^23 = 7130316.8 rounds up to 0x6CCCCD.
// Spelled as bits, it catches a store that is off by a single unit.
constexpr std::uint32_t kBits37 = 0x406CCCCD;
// CheckedButtons() reports in this order, which is not that of the ids: 1005 (3.8) comes before
// 1002 (4.0).
const std::vector<int> kSizeButtons { IDC_STANDARD_35, IDC_STANDARD_37, IDC_STANDARD_38, IDC_STANDARD_40,
    IDC_CUSTOM_SIZE };

// Empty when no value is stored, which the tests that expect no write rely on.
std::optional<std::vector<BYTE>> StoredScreenSize() { return StoredBytes(kScreenSize); }

class CScreenSizeDlgTest : public testing::Test {
protected:
    // The buttons of the size group that are checked, by control id.
    std::vector<int> CheckedButtons()
    {
        // A list and not a single id, so that two checked buttons, or none, fail a match on one
        // id.
        std::vector<int> checked;
        for (int id : kSizeButtons) {
            if (m_dialog.IsDlgButtonChecked(id))
                checked.push_back(id);
        }
        return checked;
    }

    // The dialog object is built with the fixture, but its window and first selection come only
    // here, so StoreBytes() has to be called earlier. A failed ASSERT leaves just this helper; the
    // test body runs on.
    void Open() { ASSERT_TRUE(m_dialog.Create()); }

    // Members are destroyed in reverse order, so the dialog goes while its registry, screen and
    // message handler still stand.
    TemporaryRegistry m_registry;
    EmulatedScreen m_screen { 240, 320 };
    // Answers each message box with IDOK until a test sets a handler of its own.
    MessageLog m_messages;
    CScreenSizeDlg m_dialog;
};

// Nothing is stored at the start, so 3.7 is the dialog's own default, and OK without a change must
// still write it.
TEST_F(CScreenSizeDlgTest, WithoutAStoredSizeOpensOnStandard37AndStoresItsSinglePrecisionBits)
{
    Open();
    EXPECT_THAT(CheckedButtons(), ElementsAre(1001));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_CUSTOM_INCHES), "3.7");
    EXPECT_EQ(EnabledText(m_dialog, IDC_CUSTOM_INCHES), "disabled");
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDOK);

    Act(m_dialog, "ok");

    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_EQ(StoredScreenSize(), LittleEndian(kBits37));
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
}

struct StoredCase {
    std::string name;
    // Raw bytes and not a float, so that a row can have a length that no float has.
    std::vector<BYTE> stored;
    int checked;
    std::string editText;
};

// GoogleTest finds this by the row's type and prints the name; without it, a failure would show
// the struct as bytes.
void PrintTo(const StoredCase& row, std::ostream* stream) { *stream << row.name; }

class CScreenSizeDlgStored : public CScreenSizeDlgTest, public testing::WithParamInterface<StoredCase> { };

TEST_P(CScreenSizeDlgStored, OpensOnTheMatchingButtonWithTheEditDisabled)
{
    StoreBytes(kScreenSize, GetParam().stored);
    Open();
    EXPECT_THAT(CheckedButtons(), ElementsAre(GetParam().checked));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_CUSTOM_INCHES), GetParam().editText);
    EXPECT_EQ(EnabledText(m_dialog, IDC_CUSTOM_INCHES), "disabled");
}

// A standard button matches only its exact float: 0x40733333 checks 1005, while the next float up,
// 0x40733334, falls to the custom button and shows 3.8000002. A value that is not four bytes long
// is treated as absent and gives 3.7.
INSTANTIATE_TEST_SUITE_P(Values, CScreenSizeDlgStored,
    testing::Values(StoredCase { "Standard35", LittleEndian(std::bit_cast<std::uint32_t>(3.5f)), 1000, "3.5" },
        StoredCase { "Standard38", LittleEndian(0x40733333), 1005, "3.8" },
        StoredCase { "Standard40", LittleEndian(std::bit_cast<std::uint32_t>(4.0f)), 1002, "4" },
        StoredCase { "Custom5", LittleEndian(std::bit_cast<std::uint32_t>(5.0f)), 1003, "5" },
        StoredCase { "NextFloatAbove38", LittleEndian(0x40733334), 1003, "3.8000002" },
        StoredCase { "EightBytesCountAsMissing", { 0, 0, 0, 0, 0, 0, 0x14, 0x40 }, 1001, "3.7" },
        StoredCase { "TwoBytesCountAsMissing", { 0x6C, 0x40 }, 1001, "3.7" }),
    [](const testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

TEST_F(CScreenSizeDlgTest, OnlyCustomSizeEnablesTheEditWhichKeepsItsText)
{
    StoreBytes(kScreenSize, LittleEndian(std::bit_cast<std::uint32_t>(5.0f)));
    Open();
    // At 5.0 this button is already checked while the edit is disabled, so the click must enable
    // the edit even though the selection does not change.
    Act(m_dialog, "click 1003");
    EXPECT_EQ(EnabledText(m_dialog, IDC_CUSTOM_INCHES), "enabled");
    Act(m_dialog, "set 1004 7.5");
    Act(m_dialog, "click 1005");
    EXPECT_THAT(CheckedButtons(), ElementsAre(1005));
    EXPECT_EQ(EnabledText(m_dialog, IDC_CUSTOM_INCHES), "disabled");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_CUSTOM_INCHES), "7.5");
}

// Where a finger works the screen, a tap into the disabled edit is a tap on "Custom size" first;
// the edit, enabled by it, takes the tap and the focus. Elsewhere the disabled edit ignores it.
struct TapCase {
    std::string name;
    float stored;
    bool finger;
    // The buttons expected after the tap, not before it.
    std::vector<int> checked;
    std::string enabled;
};

void PrintTo(const TapCase& row, std::ostream* stream) { *stream << row.name; }

class CScreenSizeDlgEditTap : public CScreenSizeDlgTest, public testing::WithParamInterface<TapCase> {
protected:
    // The touch size is not held by the fixture and would otherwise carry over into later tests.
    void TearDown() override { SetTouchSizeMm(std::nullopt); }
};

TEST_P(CScreenSizeDlgEditTap, ActsAsATapOnCustomSizeFirst)
{
    const TapCase& row = GetParam();
    // Set before Open(), so that the dialog is created with the touch size in force; 0.0 is the
    // case without a finger.
    SetTouchSizeMm(row.finger ? 7.0 : 0.0);
    StoreBytes(kScreenSize, LittleEndian(std::bit_cast<std::uint32_t>(row.stored)));
    Open();
    QWidget* edit = m_dialog.Window()->Control(IDC_CUSTOM_INCHES);
    // Were the edit enabled from the start, a finger row could pass without the tap having done
    // anything.
    ASSERT_FALSE(edit->isEnabled());
    const QPointF inside(4, 4);
    // Both halves of the tap go straight to the edit. Qt's buttons argument is the state after the
    // event, so it holds the left button for the press and nothing for the release.
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent tap(type, inside, edit->mapToGlobal(inside), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &tap);
    }
    EXPECT_THAT(CheckedButtons(), testing::ElementsAreArray(row.checked));
    EXPECT_EQ(EnabledText(m_dialog, IDC_CUSTOM_INCHES), row.enabled);
    // Asks for the window's focus child, which Qt keeps even while the window is not the active
    // one.
    EXPECT_EQ(edit->window()->focusWidget() == edit, row.finger);
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_CUSTOM_INCHES), FormatNumber(row.stored));
}

// The desktop rows expect what opening gave: 5.0 keeps the custom button, 4.0 keeps its standard
// one, and the edit stays disabled.
INSTANTIATE_TEST_SUITE_P(Taps, CScreenSizeDlgEditTap,
    testing::Values(TapCase { "CustomCheckedFinger", 5.0f, true, { IDC_CUSTOM_SIZE }, "enabled" },
        TapCase { "StandardCheckedFinger", 4.0f, true, { IDC_CUSTOM_SIZE }, "enabled" },
        TapCase { "CustomCheckedDesktop", 5.0f, false, { IDC_CUSTOM_SIZE }, "disabled" },
        TapCase { "StandardCheckedDesktop", 4.0f, false, { IDC_STANDARD_40 }, "disabled" }),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

struct CustomCase {
    std::string name;
    std::string typed;
    float stored;
};

void PrintTo(const CustomCase& row, std::ostream* stream) { *stream << row.name; }

class CScreenSizeDlgAccepted : public CScreenSizeDlgTest, public testing::WithParamInterface<CustomCase> { };

TEST_P(CScreenSizeDlgAccepted, StoresTheCustomValue)
{
    Open();
    Act(m_dialog, "click 1003");
    Act(m_dialog, "set 1004 " + GetParam().typed);
    Act(m_dialog, "ok");

    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_EQ(StoredScreenSize(), LittleEndian(std::bit_cast<std::uint32_t>(GetParam().stored)));
}

// 2 and 15.9 lie just inside the limits; their neighbours 1.99 and 16 are among the refused rows.
INSTANTIATE_TEST_SUITE_P(Values, CScreenSizeDlgAccepted,
    testing::Values(CustomCase { "Two", "2", 2.0f }, CustomCase { "FifteenPointNine", "15.9", 15.9f },
        CustomCase { "BlanksAround", " 4.2 ", 4.2f }, CustomCase { "PlusSign", "+5", 5.0f }),
    [](const testing::TestParamInfo<CustomCase>& info) { return info.param.name; });

struct RefusedCase {
    std::string name;
    std::string typed;
    std::string message;
};

void PrintTo(const RefusedCase& row, std::ostream* stream) { *stream << row.name; }

class CScreenSizeDlgRefused : public CScreenSizeDlgTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(CScreenSizeDlgRefused, ShowsTheMessageWritesNothingAndStaysOpen)
{
    Open();
    Act(m_dialog, "click 1003");
    Act(m_dialog, "set 1004 " + GetParam().typed);
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre(GetParam().message));
    // No value was stored beforehand, so any write at all, even of the default, would show here.
    EXPECT_EQ(StoredScreenSize(), std::nullopt);
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDC_CUSTOM_INCHES);
}

constexpr const char* kRangeMessage = "Enter a number between 2 and 15.";

// Text that is a number but out of range, such as -3 or 1e30, gets the range message. Text that is
// not a number as a whole, such as 3.5in, is not cut down to its numeric start and gets the other
// message.
INSTANTIATE_TEST_SUITE_P(Values, CScreenSizeDlgRefused,
    testing::Values(RefusedCase { "BelowTwo", "1.99", kRangeMessage }, RefusedCase { "Sixteen", "16", kRangeMessage },
        RefusedCase { "Negative", "-3", kRangeMessage }, RefusedCase { "Huge", "1e30", kRangeMessage },
        RefusedCase { "Letters", "abc", "Enter a number." }, RefusedCase { "Empty", "", "Enter a number." },
        RefusedCase { "TrailingJunk", "3.5in", "Enter a number." },
        RefusedCase { "TwoSigns", "+-5", "Enter a number." }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(CScreenSizeDlgTest, AStandardSizeIsRefusedWhileTheDisabledEditHoldsAnOutOfRangeValue)
{
    Open();
    Act(m_dialog, "click 1003");
    Act(m_dialog, "set 1004 20");
    // The edit keeps its 20 when 4.0 is chosen, and OK checks the edit whichever button is
    // checked, although 4.0 itself is in range.
    Act(m_dialog, "click 1002");
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre(kRangeMessage));
    EXPECT_EQ(StoredScreenSize(), std::nullopt);
}

TEST_F(CScreenSizeDlgTest, CancelWritesNothing)
{
    Open();
    // Changes the selection first, so that a dialog storing on the click instead of on OK would be
    // caught.
    Act(m_dialog, "click 1000");
    Act(m_dialog, "cancel");

    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.GetResult(), IDCANCEL);
    EXPECT_EQ(StoredScreenSize(), std::nullopt);
}

TEST_F(CScreenSizeDlgTest, AKeyThatCannotBeCreatedShowsTheMessageAndKeepsTheDialogOpen)
{
    StoreBytes(kScreenSize, LittleEndian(std::bit_cast<std::uint32_t>(3.5f)));
    Open();
    // Comes after StoreBytes(), which has to write to the registry itself. Reads still work, so
    // the old 3.5 can be checked below.
    BlockRegistryWrites(m_registry.FilePath());
    Act(m_dialog, "click 1002");
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre("创建注册表失败"));
    EXPECT_EQ(StoredScreenSize(), LittleEndian(std::bit_cast<std::uint32_t>(3.5f)));

    // Writes are still blocked here, so this also shows that Cancel needs none.
    Act(m_dialog, "cancel");
    EXPECT_EQ(m_dialog.GetResult(), IDCANCEL);
}

// The key is created, but writing the file fails, as on a full disk.
TEST_F(CScreenSizeDlgTest, AFailedWriteShowsTheMessageAndKeepsTheDialogOpen)
{
    StoreBytes(kScreenSize, LittleEndian(std::bit_cast<std::uint32_t>(3.5f)));
    Open();
    Act(m_dialog, "click 1002");
    {
        // Fails writes only until the end of this block. The second OK, in the same open dialog
        // with 4.0 still chosen, must then succeed.
        const FailingFileCall full(FileStep::Write, ENOSPC);
        Act(m_dialog, "ok");
    }

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre("创建注册表失败"));
    EXPECT_EQ(StoredScreenSize(), LittleEndian(std::bit_cast<std::uint32_t>(3.5f)));

    Act(m_dialog, "ok");
    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_EQ(StoredScreenSize(), LittleEndian(std::bit_cast<std::uint32_t>(4.0f)));
}

// Screen Set opens on the size the rulers are drawn for, whatever decided it: on a display the
// whole display's diagonal, headless the screen's.
struct InUseCase {
    std::string name;
    ScreenFacts screen;
    // The size handed to the dialog. For kPhone it is the window's diagonal, 5.747, while
    // `opensOn` is the whole panel's, 5.98632.
    TrueSize inUse;
    int checked;
    float opensOn;
};

void PrintTo(const InUseCase& row, std::ostream* stream) { *stream << row.name; }

// The PinePhone's 68 x 136 mm panel of 720 x 1440 pixels at scale 2, in a 354 x 687 window.
const ScreenFacts kPhone { 354, 687, DisplayFacts { "Maker|Panel|1", 720, 1440, 2.0, 68.0 / 720.0 } };
// hypot(354, 687) = 772.84, times the scale 2 = 1545.7 pixels, times 68/720 = 145.98 mm, which is
// 5.747 inches.
const double kPhoneWindowInches = std::hypot(354.0, 687.0) * 2 * 68.0 / 720.0 / 25.4;

class CScreenSizeDlgInUse : public CScreenSizeDlgTest, public testing::WithParamInterface<InUseCase> { };

TEST_P(CScreenSizeDlgInUse, OpensOnItAndConfirmedUnchangedStoresOnceAndKeepsIt)
{
    const InUseCase& row = GetParam();
    // The registry says 3.5 while the dialog is given another size, so the checks below show that
    // the given size wins.
    StoreBytes(kScreenSize, LittleEndian(std::bit_cast<std::uint32_t>(3.5f)));
    CScreenSizeDlg dialog(nullptr, row.screen, row.inUse);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.IsDlgButtonChecked(row.checked), 1);
    EXPECT_NEAR(std::stof(dialog.GetDlgItemText(IDC_CUSTOM_INCHES)), row.opensOn, 1e-5);

    // With no step to fail, it only records file calls; made after Create(), it leaves out those
    // of opening the dialog.
    const FailingFileCall record;
    Act(dialog, "ok");
    ASSERT_EQ(dialog.GetResult(), IDOK);
    // One read and one rename mean that the whole OK rewrites the registry file once. They are
    // counted before Decide(), whose own reads could add to them.
    EXPECT_EQ(std::ranges::count(record.Steps(), FileStep::OpenForReading), 1);
    EXPECT_EQ(std::ranges::count(record.Steps(), FileStep::Rename), 1);
    // Rounding to a float moves a value by at most 2^-24 of itself, about 6e-8, so 1e-7 allows
    // that and little more. On the phone, confirming 5.98632 must still give the window's 5.747.
    EXPECT_NEAR(CTrueSize::Decide(row.screen).inches, row.inUse.inches, row.inUse.inches * 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CScreenSizeDlgInUse,
    testing::Values(InUseCase { "HeadlessStandard", { 240, 320, std::nullopt }, { 3.8, TrueSizeSource::Default },
                        IDC_STANDARD_38, 3.8f },
        InUseCase { "HeadlessCalibrated", { 240, 320, std::nullopt }, { 2.25, TrueSizeSource::Stored }, IDC_CUSTOM_SIZE,
            2.25f },
        InUseCase { "PhoneAsItReportsItself", kPhone, { kPhoneWindowInches, TrueSizeSource::Display }, IDC_CUSTOM_SIZE,
            5.98632f }),
    [](const testing::TestParamInfo<InUseCase>& info) { return info.param.name; });

// Where a finger works the screen of a display that reports its size, a standard size more
// than a tenth from the display's own diagonal is asked about first; a Cancel there leaves the
// dialog open with nothing stored. Headless, on a desktop, and for a custom or near size, OK
// stores at once, as ever.
struct AskCase {
    std::string name;
    ScreenFacts screen;
    bool finger;
    std::vector<std::string> choice;
    // Rows that expect no question answer IDCANCEL, so that an unexpected one would also keep the
    // size from being stored.
    int answer;
    std::vector<std::string> asked;
    // Empty when the dialog must stay open with nothing written.
    std::optional<float> stored;
};

void PrintTo(const AskCase& row, std::ostream* stream) { *stream << row.name; }

// 5.99 is kPhone's panel diagonal, 5.98632, to two places.
const std::string kAsk37 = "This display reports 5.99 inches. Draw the rulers for 3.7 inches?";
// A 3.9-inch handheld at scale 1: 600 pixels across its diagonal.
const ScreenFacts kSmallPhone { 360, 480, DisplayFacts { "Maker|Small|1", 360, 480, 1.0, 3.9 * 25.4 / 600 } };

class CScreenSizeDlgAsks : public CScreenSizeDlgTest, public testing::WithParamInterface<AskCase> {
protected:
    // Runs once the test's locals are gone. The handler refers to them, so it must not stay set.
    void TearDown() override
    {
        SetMessageBoxHandler({});
        TouchTarget::Follow(std::nullopt, std::nullopt);
    }
};

TEST_P(CScreenSizeDlgAsks, BeforeAStandardSizeFarFromTheDisplaysOwn)
{
    const AskCase& row = GetParam();
    // Finger controls come about in two ways: a display that reports its size is followed, and
    // without one the touch size is set directly.
    TouchTarget::Follow(row.finger ? row.screen.display : std::nullopt, std::nullopt);
    SetTouchSizeMm(row.finger && !row.screen.display ? std::optional(7.0) : std::nullopt);
    std::vector<std::string> asked;
    // Takes the place of the handler of m_messages, so that a row can choose the answer.
    SetMessageBoxHandler([&](const std::string& text) {
        asked.push_back(text);
        return row.answer;
    });
    // The registry is empty although 3.5 is given as stored, so a value found there afterwards can
    // only come from this OK.
    CScreenSizeDlg dialog(nullptr, row.screen, TrueSize { 3.5, TrueSizeSource::Stored });
    ASSERT_TRUE(dialog.Create());
    for (const std::string& line : row.choice)
        Act(dialog, line);
    Act(dialog, "ok");
    SetTouchSizeMm(std::nullopt);
    EXPECT_EQ(asked, row.asked);
    // 0 is the result of a dialog that has not been closed.
    EXPECT_EQ(dialog.GetResult(), row.stored ? IDOK : 0);
    if (row.stored)
        EXPECT_EQ(StoredScreenSize(), LittleEndian(std::bit_cast<std::uint32_t>(*row.stored)));
    else
        EXPECT_EQ(StoredScreenSize(), std::nullopt);
}

// On kPhone, 3.7 is about 38% below the display's 5.99 and is asked about. On kSmallPhone it is
// about 5% below 3.9, within the tenth, and is stored at once.
INSTANTIATE_TEST_SUITE_P(Choices, CScreenSizeDlgAsks,
    testing::Values(AskCase { "PhoneConfirmed", kPhone, true, { "click 1001" }, IDOK, { kAsk37 }, 3.7f },
        AskCase { "PhoneCancelled", kPhone, true, { "click 1001" }, IDCANCEL, { kAsk37 }, std::nullopt },
        AskCase { "PhoneCustomSize", kPhone, true, { "click 1003", "set 1004 5.99" }, IDCANCEL, {}, 5.99f },
        AskCase { "PhoneWithoutFingerControls", kPhone, false, { "click 1001" }, IDCANCEL, {}, 3.7f },
        AskCase { "StandardSizeNearTheDisplays", kSmallPhone, true, { "click 1001" }, IDCANCEL, {}, 3.7f },
        AskCase {
            "HeadlessWithFingerControls", { 240, 320, std::nullopt }, true, { "click 1001" }, IDCANCEL, {}, 3.7f }),
    [](const testing::TestParamInfo<AskCase>& info) { return info.param.name; });

}
