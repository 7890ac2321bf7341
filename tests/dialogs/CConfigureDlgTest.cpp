/*
 * Checks the settings dialog from stored record to controls and back to the store. A test may save
 * a record first, then opens the dialog, works it with script actions and reads the store again or
 * looks at the messages. The order matters: the dialog object exists from the fixture's
 * construction, but takes up the stored values when it is opened. Refused input and failed writes
 * must both leave the dialog open and the old record in place. Script actions name controls by
 * number, while the checks use the IDC names.
 */
#include "dialogs/CConfigureDlg.h"

#include "dialogs/ConfigureDlgIds.h"
#include "platform/automation/DialogProbe.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/EmulatedScreen.h"
#include "settings/CSettingsStore.h"
#include "tests/dialogs/DlgTestSupport.h"
#include "tests/helpers/FailingFileCall.h"
#include "tests/helpers/SettingsPrinting.h"
#include "tests/helpers/TemporaryRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kAngleMessage = "Enter a number between -90 and 90.";

// A tuple gives the comparison of all nine values at once, so an unexpected change in a field the
// test did not touch fails too.
auto Fields(const MountainSettings& settings)
{
    return std::make_tuple(settings.MountainHeight, settings.MountainDistance, settings.MountainMethod,
        settings.UnitHeight, settings.UnitDistance, settings.UnitResult, settings.AngleMethod, settings.AngleTop,
        settings.AngleBottom);
}

// Reads through a new store object each time, so the result comes from what was saved and not from
// the dialog. With nothing saved the defaults come back.
MountainSettings Stored()
{
    MountainSettings settings;
    CSettingsStore().LoadMountainSettings(settings);
    return settings;
}

class CConfigureDlgTest : public testing::Test {
protected:
    // Call before Open; a record saved afterwards does not reach the controls already filled.
    void Store(const MountainSettings& settings) { ASSERT_EQ(CSettingsStore().SaveMountainSettings(settings), 1); }
    void Open() { ASSERT_TRUE(m_dialog.Create()); }

    // Which controls are enabled, by id, for one look at the whole layout.
    std::map<int, std::string> Enabled()
    {
        std::map<int, std::string> states;
        for (int id : { IDC_INPUT_HEIGHT, IDC_HEIGHT_UNIT, IDC_INPUT_DISTANCE, IDC_DISTANCE_UNIT, IDC_RESULT_UNIT,
                 IDC_ANGLE_TOP, IDC_ANGLE_BOTTOM })
            states[id] = EnabledText(m_dialog, id);
        return states;
    }

    // Shows both radio groups together, so a test sees that picking one button also cleared its
    // partner.
    std::map<int, UINT> Checked()
    {
        std::map<int, UINT> states;
        for (int id : { IDC_DISTANCE_FROM_HEIGHT, IDC_HEIGHT_FROM_DISTANCE, IDC_AUTO_ANGLE, IDC_MANUAL_ANGLE })
            states[id] = m_dialog.IsDlgButtonChecked(id);
        return states;
    }

    // The registry and the screen are declared before the dialog, so they exist when it is
    // constructed and outlive it at the end.
    TemporaryRegistry m_registry;
    EmulatedScreen m_screen { 240, 320 };
    MessageLog m_messages;
    CConfigureDlg m_dialog;
};

TEST_F(CConfigureDlgTest, FirstRunKnowsTheHeightWithAutomaticAngles)
{
    Open();
    EXPECT_EQ(Checked(),
        (std::map<int, UINT> { { IDC_DISTANCE_FROM_HEIGHT, 1 }, { IDC_HEIGHT_FROM_DISTANCE, 0 }, { IDC_AUTO_ANGLE, 1 },
            { IDC_MANUAL_ANGLE, 0 } }));
    // Only the known length can be edited. The result unit is enabled in either layout, and the
    // angle edits wait for manual angles.
    EXPECT_EQ(Enabled(),
        (std::map<int, std::string> { { IDC_INPUT_HEIGHT, "enabled" }, { IDC_HEIGHT_UNIT, "enabled" },
            { IDC_INPUT_DISTANCE, "disabled" }, { IDC_DISTANCE_UNIT, "disabled" }, { IDC_RESULT_UNIT, "enabled" },
            { IDC_ANGLE_TOP, "disabled" }, { IDC_ANGLE_BOTTOM, "disabled" } }));
    for (int id : { IDC_INPUT_HEIGHT, IDC_INPUT_DISTANCE, IDC_ANGLE_TOP, IDC_ANGLE_BOTTOM })
        EXPECT_EQ(m_dialog.GetDlgItemText(id), "0") << id;
    for (int id : { IDC_HEIGHT_UNIT, IDC_DISTANCE_UNIT, IDC_RESULT_UNIT }) {
        EXPECT_EQ(DialogProbe::SelectedEntry(m_dialog, id), 0) << id;
        EXPECT_EQ(m_dialog.GetDlgItemText(id), "CM") << id;
    }
    // Picture 134 belongs to a known height and 135 to a known distance; the other tests rely on
    // the same pair.
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, IDC_METHOD_PICTURE, 134));
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDOK);
}

TEST_F(CConfigureDlgTest, AStoredKnownDistanceOpensOnItsLayout)
{
    // Each choice here differs from the first-run state, so a dialog that ignored the store could
    // not pass.
    MountainSettings settings;
    settings.MountainMethod = KnownLength::Distance;
    settings.MountainDistance = 120.5;
    settings.UnitDistance = LengthUnit::Foot;
    settings.UnitResult = LengthUnit::Metre;
    settings.AngleMethod = AngleSource::Manual;
    settings.AngleTop = 30;
    settings.AngleBottom = -10;
    Store(settings);
    Open();

    EXPECT_EQ(Checked(),
        (std::map<int, UINT> { { IDC_DISTANCE_FROM_HEIGHT, 0 }, { IDC_HEIGHT_FROM_DISTANCE, 1 }, { IDC_AUTO_ANGLE, 0 },
            { IDC_MANUAL_ANGLE, 1 } }));
    EXPECT_EQ(Enabled(),
        (std::map<int, std::string> { { IDC_INPUT_HEIGHT, "disabled" }, { IDC_HEIGHT_UNIT, "disabled" },
            { IDC_INPUT_DISTANCE, "enabled" }, { IDC_DISTANCE_UNIT, "enabled" }, { IDC_RESULT_UNIT, "enabled" },
            { IDC_ANGLE_TOP, "enabled" }, { IDC_ANGLE_BOTTOM, "enabled" } }));
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_INPUT_DISTANCE), "120.5");
    // The lists show their own words for the units: Foot reads "FEET" and Metre reads "METER".
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_DISTANCE_UNIT), "FEET");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_RESULT_UNIT), "METER");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_ANGLE_TOP), "30");
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_ANGLE_BOTTOM), "-10");
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, IDC_METHOD_PICTURE, 135));
}

TEST_F(CConfigureDlgTest, TheMethodButtonsSwitchTheLayoutAndTheDiagram)
{
    Open();
    // Control 1010 chooses the known distance and 1008 the known height.
    Act(m_dialog, "click 1010");
    EXPECT_EQ(EnabledText(m_dialog, IDC_INPUT_DISTANCE), "enabled");
    EXPECT_EQ(EnabledText(m_dialog, IDC_INPUT_HEIGHT), "disabled");
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, IDC_METHOD_PICTURE, 135));
    // Choosing a method also moves the focus to the edit it has just enabled, ready for typing.
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDC_INPUT_DISTANCE);

    Act(m_dialog, "click 1008");
    EXPECT_EQ(EnabledText(m_dialog, IDC_HEIGHT_UNIT), "enabled");
    EXPECT_EQ(EnabledText(m_dialog, IDC_DISTANCE_UNIT), "disabled");
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, IDC_METHOD_PICTURE, 134));
    // Going back checks that the switch works both ways and not just away from the first layout.
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDC_INPUT_HEIGHT);
}

TEST_F(CConfigureDlgTest, OkSavesEverySettingAsEnteredAndHandsTheStoredRecordBack)
{
    Open();
    Act(m_dialog, "click 1010");
    Act(m_dialog, "set 1009 250");
    // The list index becomes the stored unit: entry 1 is saved as Metre, and entry 3 below as
    // Inch.
    Act(m_dialog, "select 1015 1");
    Act(m_dialog, "select 1016 3");
    // Manual angles have to be chosen first, since the two angle edits are disabled until then.
    Act(m_dialog, "click 1022");
    Act(m_dialog, "set 1020 12.5");
    Act(m_dialog, "set 1019 -3");
    Act(m_dialog, "ok");

    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
    // Fields not set here keep their defaults, so the comparison also shows that the unused height
    // and its unit were saved unchanged.
    MountainSettings expected;
    expected.MountainDistance = 250.0;
    expected.MountainMethod = KnownLength::Distance;
    expected.UnitDistance = LengthUnit::Metre;
    expected.UnitResult = LengthUnit::Inch;
    expected.AngleMethod = AngleSource::Manual;
    expected.AngleTop = 12.5;
    expected.AngleBottom = -3.0;
    EXPECT_EQ(Fields(Stored()), Fields(expected));
}

TEST_F(CConfigureDlgTest, AResultUnitOutOfRangeOpensWithoutSelectionAndSavesCentimetres)
{
    MountainSettings settings;
    // Braces turn a plain number into an enum value that has no name, which is how a damaged or
    // foreign record would arrive.
    settings.UnitResult = LengthUnit { 6 };
    settings.UnitHeight = LengthUnit { -1 };
    Store(settings);
    Open();
    // -1 means no entry is selected. The dialog opens regardless, with the unit's text left empty.
    EXPECT_EQ(DialogProbe::SelectedEntry(m_dialog, IDC_RESULT_UNIT), -1);
    EXPECT_EQ(DialogProbe::SelectedEntry(m_dialog, IDC_HEIGHT_UNIT), -1);
    EXPECT_EQ(m_dialog.GetDlgItemText(IDC_RESULT_UNIT), "");

    Act(m_dialog, "ok");

    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    // With nothing selected the save falls back to Centimetre, so the bad values 6 and -1 are
    // replaced and not written back.
    EXPECT_EQ(Stored().UnitResult, LengthUnit::Centimetre);
    EXPECT_EQ(Stored().UnitHeight, LengthUnit::Centimetre);
}

TEST_F(CConfigureDlgTest, ATypedResultUnitThatIsNoEntrySavesCentimetres)
{
    MountainSettings settings;
    settings.UnitResult = LengthUnit::Kilometre;
    Store(settings);
    Open();
    // The box takes free text. Typing a word that matches no entry drops the selection, and the
    // stored Kilometre must not survive by accident.
    Act(m_dialog, "set 1016 LEAGUE");
    Act(m_dialog, "ok");
    EXPECT_EQ(Stored().UnitResult, LengthUnit::Centimetre);
}

struct AngleCase {
    std::string name;
    std::string top;
    std::string bottom;
    // Accepted means the dialog closes and saves; otherwise it stays open with one message and the
    // store untouched.
    bool accepted;
};

void PrintTo(const AngleCase& row, std::ostream* stream) { *stream << row.name; }

class CConfigureDlgAngles : public CConfigureDlgTest, public testing::WithParamInterface<AngleCase> { };

TEST_P(CConfigureDlgAngles, AcceptsMinus90To90Only)
{
    Open();
    Act(m_dialog, "click 1022");
    Act(m_dialog, "set 1020 " + GetParam().top);
    Act(m_dialog, "set 1019 " + GetParam().bottom);
    Act(m_dialog, "ok");

    EXPECT_EQ(m_dialog.IsOpen(), !GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_THAT(m_messages.Texts(), IsEmpty());
        // The typed text is converted here as well, so "+.5" is expected to be stored as 0.5.
        EXPECT_EQ(Stored().AngleTop, std::stod(GetParam().top));
        EXPECT_EQ(Stored().AngleBottom, std::stod(GetParam().bottom));
    } else {
        EXPECT_THAT(m_messages.Texts(), ElementsAre(kAngleMessage));
        // Nothing was stored beforehand, so an untouched store reads as a default record. One bad
        // angle also keeps the good one from being saved.
        EXPECT_EQ(Fields(Stored()), Fields(MountainSettings {}));
    }
}

// The limits themselves are allowed, 90 and -90; half a degree beyond is refused. Each edit gets
// its own bad case, so neither check can hide behind the other.
INSTANTIATE_TEST_SUITE_P(Values, CConfigureDlgAngles,
    testing::Values(AngleCase { "BothBounds", "90", "-90", true }, AngleCase { "TopAbove", "90.5", "0", false },
        AngleCase { "BottomBelow", "0", "-90.5", false }, AngleCase { "PlusSigns", "+45", "+.5", true }),
    [](const testing::TestParamInfo<AngleCase>& info) { return info.param.name; });

struct LongNumberCase {
    const char* name;
    int editId;
    // A pointer to the member lets one test body fill whichever setting the row names.
    double MountainSettings::*field;
    double value;
    std::string text;
};

void PrintTo(const LongNumberCase& row, std::ostream* stream) { *stream << row.name; }

class CConfigureDlgLongNumbers : public CConfigureDlgTest, public testing::WithParamInterface<LongNumberCase> { };

// An edit too narrow for its number opens on the number's start, as a freshly filled edit
// control shows it: the sign and the integer part, not the last decimals.
TEST_P(CConfigureDlgLongNumbers, OpenOnTheStartOfTheNumber)
{
    MountainSettings settings;
    settings.AngleMethod = AngleSource::Manual;
    // The member access binds tighter than the .* operator, so this assigns to the setting that
    // the row's field points to.
    settings.*GetParam().field = GetParam().value;
    Store(settings);
    Open();

    ASSERT_EQ(m_dialog.GetDlgItemText(GetParam().editId), GetParam().text);
    const std::string visible = DialogProbe::VisibleText(m_dialog, GetParam().editId);
    ASSERT_FALSE(visible.empty());
    // Guards the test itself: were the whole number visible, the checks below would pass whichever
    // end the edit was scrolled to.
    EXPECT_LT(visible.size(), GetParam().text.size()) << "the edit is wide enough for the whole number";
    EXPECT_EQ(visible.front(), GetParam().text.front()) << visible;
    // The visible part must be an unbroken prefix, so "-12.3" would do for "-12.345678901234" but
    // "901234" would not.
    EXPECT_EQ(visible, GetParam().text.substr(0, visible.size()));
}

INSTANTIATE_TEST_SUITE_P(Values, CConfigureDlgLongNumbers,
    testing::Values(
        LongNumberCase { "TopAngle", IDC_ANGLE_TOP, &MountainSettings::AngleTop, -12.345678901234, "-12.345678901234" },
        LongNumberCase {
            "BottomAngle", IDC_ANGLE_BOTTOM, &MountainSettings::AngleBottom, -45.123456789012, "-45.123456789012" },
        LongNumberCase {
            "Height", IDC_INPUT_HEIGHT, &MountainSettings::MountainHeight, 123456.78901234, "123456.78901234" },
        LongNumberCase { "Distance", IDC_INPUT_DISTANCE, &MountainSettings::MountainDistance, 98765.4321098765,
            "98765.4321098765" }),
    [](const testing::TestParamInfo<LongNumberCase>& info) { return info.param.name; });

TEST_F(CConfigureDlgTest, AStoredAngleOutOfRangeIsRefusedEvenWithAutomaticAngles)
{
    MountainSettings settings;
    // AngleMethod keeps its default, automatic, so the angle edits are disabled and yet their
    // contents are still checked on OK.
    settings.AngleTop = 120;
    Store(settings);
    Open();
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre(kAngleMessage));
    // The refused edit is disabled in this layout, and the focus is still on OK after the message.
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDOK);
}

TEST_F(CConfigureDlgTest, TextThatIsNotANumberIsRefusedAndGetsTheFocus)
{
    Open();
    Act(m_dialog, "set 1011 tall");
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_THAT(m_messages.Texts(), ElementsAre("Enter a number."));
    // The opposite of the disabled angle edit: this one can be typed into, so the focus goes to
    // where the mistake is.
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), IDC_INPUT_HEIGHT);
    // Looks at the raw entry, because a loaded record would show a default height whether or not
    // something had been written.
    EXPECT_EQ(StoredBytes("MountainHeight"), std::nullopt);
}

struct KnownLengthCase {
    std::string name;
    std::string typed;
    double stored;
};

void PrintTo(const KnownLengthCase& row, std::ostream* stream) { *stream << row.name; }

class CConfigureDlgKnownLength : public CConfigureDlgTest, public testing::WithParamInterface<KnownLengthCase> { };

TEST_P(CConfigureDlgKnownLength, TakesWhatTheNumberConversionReads)
{
    Open();
    Act(m_dialog, "set 1011 " + GetParam().typed);
    Act(m_dialog, "ok");

    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
    // Exact comparison of doubles works because values such as 0.5, 5 and 100 have exact binary
    // forms.
    EXPECT_EQ(Stored().MountainHeight, GetParam().stored);
}

// Each row leaves out or adds a part that number readers may treat differently: a sign, the digits
// before or after the point, or an exponent, where "1e2" must give 100.
INSTANTIATE_TEST_SUITE_P(Texts, CConfigureDlgKnownLength,
    testing::Values(KnownLengthCase { "PlusFive", "+5", 5.0 }, KnownLengthCase { "LeadingPoint", ".5", 0.5 },
        KnownLengthCase { "TrailingPoint", "5.", 5.0 }, KnownLengthCase { "Exponent", "1e2", 100.0 },
        KnownLengthCase { "NegativeLeadingPoint", "-.5", -0.5 }),
    [](const testing::TestParamInfo<KnownLengthCase>& info) { return info.param.name; });

TEST_F(CConfigureDlgTest, AStoredMethodOfTwoChecksNeitherButtonAndSavesMinusOne)
{
    MountainSettings settings;
    settings.MountainMethod = KnownLength { 2 };
    Store(settings);
    Open();
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_DISTANCE_FROM_HEIGHT), 0u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(IDC_HEIGHT_FROM_DISTANCE), 0u);
    // With neither button checked the layout is still the known-distance one.
    EXPECT_EQ(EnabledText(m_dialog, IDC_INPUT_DISTANCE), "enabled");

    Act(m_dialog, "ok");

    // A group with no button checked is saved as -1, so the stored 2 is not carried through.
    EXPECT_EQ(Stored().MountainMethod, KnownLength { -1 });
}

TEST_F(CConfigureDlgTest, CancelSavesNothing)
{
    Open();
    Act(m_dialog, "set 1011 55");
    Act(m_dialog, "cancel");

    EXPECT_EQ(m_dialog.GetResult(), IDCANCEL);
    // The raw entry is absent, which rules out even a write of the old value.
    EXPECT_EQ(StoredBytes("MountainHeight"), std::nullopt);
}

TEST_F(CConfigureDlgTest, ARegistryThatCannotBeWrittenShowsTheMessageAndKeepsTheDialogOpen)
{
    MountainSettings settings;
    settings.MountainHeight = 10.0;
    Store(settings);
    Open();
    // Blocked only now, because Store above needs a registry that can be written.
    BlockRegistryWrites(m_registry.FilePath());
    Act(m_dialog, "set 1011 55");
    Act(m_dialog, "ok");

    EXPECT_TRUE(m_dialog.IsOpen());
    // The message says that creating the registry failed.
    EXPECT_THAT(m_messages.Texts(), ElementsAre("创建注册表失败"));
    // The record can still be read while writes are blocked, and it must hold the old 10, not the
    // typed 55.
    EXPECT_EQ(Stored().MountainHeight, 10.0);
}

// The key is created, but writing the file fails, as on a full disk.
TEST_F(CConfigureDlgTest, AFailedWriteShowsTheMessageAndKeepsTheDialogOpen)
{
    MountainSettings settings;
    settings.MountainHeight = 10.0;
    Store(settings);
    Open();
    Act(m_dialog, "set 1011 55");
    {
        // Lives only for this block, so the failure covers the save and is over before the store
        // is read below.
        const FailingFileCall full(FileStep::Write, ENOSPC);
        Act(m_dialog, "ok");
    }

    EXPECT_TRUE(m_dialog.IsOpen());
    // A failed write gives the same message as a key that cannot be created, so the text alone
    // does not tell the two apart.
    EXPECT_THAT(m_messages.Texts(), ElementsAre("创建注册表失败"));
    EXPECT_EQ(Stored().MountainHeight, 10.0);
}

TEST_F(CConfigureDlgTest, TheReplacedDiagramsAreReleased)
{
    // Counted relative to this moment, before the dialog is opened, so bitmaps alive elsewhere do
    // not matter.
    const int before = CBitmap::LiveCount();
    Open();
    Act(m_dialog, "click 1010");
    Act(m_dialog, "click 1008");
    Act(m_dialog, "click 1010");
    // Opening and three switches each show a picture, four in all; one left means that the three
    // replaced ones were freed.
    EXPECT_EQ(CBitmap::LiveCount(), before + 1);
    // Destroying the window must release the last picture too, while the dialog object itself is
    // still alive.
    m_dialog.DestroyWindow();
    EXPECT_EQ(CBitmap::LiveCount(), before);
}

}
