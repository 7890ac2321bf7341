/*
 * Tests the exchange between the members of TestDialog and its controls, in both directions, along
 * with radio groups and closing by OK. The fixture creates the dialog on an emulated screen before
 * each test, which also fills the controls from the members. A test then plays the user with Act
 * lines and calls UpdateData(TRUE) or clicks OK to read the controls back. Messages raised by
 * failed checks end up in the recorder.
 */
#include "tests/platform/dialogs/DialogTestDialog.h"

#include "platform/automation/DialogProbe.h"
#include "platform/window/EmulatedScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogExchangeTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }

    // Members are destroyed in reverse order, so the dialog goes first, while the screen and the
    // recorder still exist.
    EmulatedScreen m_screen { 240, 320 };
    MessageRecorder m_messages;
    TestDialog m_dialog;
};

TEST_F(DialogExchangeTest, MovesTheMembersIntoTheControls)
{
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(100), 0u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(101), 1u);
    for (int id : { 103, 104 })
        EXPECT_EQ(m_dialog.IsDlgButtonChecked(id), 0u) << id;
    EXPECT_EQ(m_dialog.GetDlgItemText(110), "2.5");
    EXPECT_EQ(m_dialog.GetDlgItemText(111), "3.7");
}

TEST_F(DialogExchangeTest, TakesTheValuesBack)
{
    Act(m_dialog, "click 100");
    Act(m_dialog, "click 104");
    Act(m_dialog, "set 110 -5");

    EXPECT_EQ(m_dialog.UpdateData(TRUE), TRUE);

    // The members hold positions within their groups, counted from 0: 100 is the first button of
    // its group, 104 the second of the other.
    EXPECT_EQ(m_dialog.m_nFirst, 0);
    EXPECT_EQ(m_dialog.m_nSecond, 1);
    EXPECT_EQ(m_dialog.m_dValue, -5.0);
    EXPECT_EQ(m_dialog.m_fValue, 3.7f);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
}

TEST_F(DialogExchangeTest, AFailedCheckStopsTheExchangeShowsItsMessageAndFocusesTheControl)
{
    // This valid text must not reach m_fValue, because the exchange stops at 110 before it gets to
    // 111.
    m_dialog.SetDlgItemText(111, "1.5");
    Act(m_dialog, "set 110 5.5");

    EXPECT_EQ(m_dialog.UpdateData(TRUE), FALSE);

    EXPECT_THAT(m_messages.Texts(), ElementsAre("Enter a number between -5 and 5."));
    // The range check runs after the text has been stored, so the member already holds the refused
    // 5.5.
    EXPECT_EQ(m_dialog.m_dValue, 5.5);
    EXPECT_EQ(m_dialog.m_fValue, 3.7f);
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), 110);
}

TEST_F(DialogExchangeTest, TextThatIsNotANumberLeavesTheMemberAsItWas)
{
    Act(m_dialog, "set 110 two");

    EXPECT_EQ(m_dialog.UpdateData(TRUE), FALSE);

    EXPECT_THAT(m_messages.Texts(), ElementsAre("Enter a number."));
    // Here the conversion itself fails, before anything is stored, so the member keeps its initial
    // value.
    EXPECT_EQ(m_dialog.m_dValue, 2.5);
}

TEST_F(DialogExchangeTest, OkClosesOnlyWhenTheExchangeSucceeds)
{
    Act(m_dialog, "set 110 9");
    Act(m_dialog, "click 1");
    EXPECT_TRUE(m_dialog.IsOpen());

    Act(m_dialog, "set 110 4");
    Act(m_dialog, "click 1");
    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.GetResult(), IDOK);
    EXPECT_EQ(m_dialog.m_dValue, 4.0);
}

TEST_F(DialogExchangeTest, MinusOneChecksNoButtonOfTheGroup)
{
    m_dialog.m_nFirst = -1;
    // The group has only two buttons, so position 5 matches none and reads back as -1 below.
    m_dialog.m_nSecond = 5;
    m_dialog.UpdateData(FALSE);
    for (int id : { 100, 101, 103, 104 })
        EXPECT_EQ(m_dialog.IsDlgButtonChecked(id), 0u) << id;

    m_dialog.UpdateData(TRUE);
    EXPECT_EQ(m_dialog.m_nFirst, -1);
    EXPECT_EQ(m_dialog.m_nSecond, -1);
}

TEST_F(DialogExchangeTest, ARadioClickChecksItsGroupOnlyAndRunsItsHandler)
{
    Act(m_dialog, "click 104");
    Act(m_dialog, "click 100");
    // Clicking a button that is already checked changes nothing on screen but still runs the
    // handler, hence the second 100 in m_clicks.
    Act(m_dialog, "click 100");

    EXPECT_EQ(m_dialog.IsDlgButtonChecked(100), 1u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(101), 0u);
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(104), 1u);
    EXPECT_THAT(m_dialog.m_clicks, ElementsAre(104, 100, 100));
}

TEST_F(DialogExchangeTest, TheBoundControlIsTheDialogItem)
{
    // Comparing addresses shows that the lookup returns the member object itself, not another
    // object for the same control.
    EXPECT_EQ(m_dialog.GetDlgItem(120), &m_dialog.m_list);
    EXPECT_EQ(m_dialog.GetDlgItem(130), &m_dialog.m_picture);
    EXPECT_EQ(m_dialog.GetDlgItem(999), nullptr);
}

}
