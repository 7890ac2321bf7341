/*
 * Opens dialogs on a device screen and checks where they are placed, how focus, keys and clicks
 * reach them, what the script lines given to Act do, and who owns the bitmaps they show. Tests
 * that look at an open dialog call Create and inspect it directly. Tests of DoModal first queue an
 * action with WhenTheLoopRuns, because DoModal returns only once something inside its loop closes
 * the dialog. Templates are registered by id before the dialog that uses them is created.
 */
#include "tests/platform/dialogs/DialogTestDialog.h"

#include "platform/automation/DialogProbe.h"
#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/dialogs/DialogWidget.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/DeviceScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs `action` from inside the next event loop, which is the dialog's modal one.
void WhenTheLoopRuns(std::function<void()> action)
{
    // Queued, so nothing runs until an event loop does. The action has to be posted before the
    // blocking call, and what it captures by reference must live until that call returns.
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

void SendKey(QWidget* target, int key)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // Only the press is sent, without a release.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// A device screen that is on show, as the program's is.
class ShownScreen : public DeviceScreen {
public:
    ShownScreen()
        : DeviceScreen(240, 320)
    {
        // Qt counts a child widget as visible only while its parents are, so isVisible() on a
        // dialog inside an unshown screen would be false.
        show();
    }
};

class DialogWindowTest : public testing::Test {
protected:
    // Declared first, so the screen exists before the dialog is built and is destroyed after it.
    ShownScreen m_screen;
    MessageRecorder m_messages;
    TestDialog m_dialog;
};

TEST_F(DialogWindowTest, AFullScreenDialogCoversTheWorkArea)
{
    ASSERT_TRUE(m_dialog.Create());
    EXPECT_EQ(m_dialog.Window()->geometry(), m_screen.WorkArea());
}

TEST_F(DialogWindowTest, AnOrdinaryDialogTakesItsTemplateSizeAtItsTemplatePosition)
{
    m_dialog.m_bFullScreen = FALSE;
    ASSERT_TRUE(m_dialog.Create());

    // With 6 / 4 pixels per unit across and 11 / 8 down, 120 units are 180 pixels and 110 units
    // are 151.25 before rounding. The minimum size of the client area is compared, which leaves
    // the caption and frame out.
    const DialogUnits units(DialogFont("System", 10));
    const QSize client(units.ToPixelsX(120), units.ToPixelsY(110));
    EXPECT_EQ(m_dialog.Window()->Client()->minimumSize(), client);
    EXPECT_EQ(m_dialog.Window()->geometry().topLeft(), m_screen.WorkArea().topLeft());
    EXPECT_TRUE(DialogProbe::ShowsWholeClient(m_dialog));
}

struct PlacementCase {
    std::string name;
    int templateX;
    int templateY;
    QRect owner; // empty: no owner window
    QPoint expected;
};

void PrintTo(const PlacementCase& row, std::ostream* stream) { *stream << row.name; }

class DialogPlacementTest : public testing::TestWithParam<PlacementCase> { };

// The template's x and y are dialog units from the owner's client area, on a 480 x 640 screen.
TEST_P(DialogPlacementTest, PlacesTheDialogAtItsTemplatePosition)
{
    const PlacementCase& row = GetParam();
    DeviceScreen screen(480, 640);
    CWnd owner;
    // An empty rectangle leaves the CWnd without a widget, and the dialog below then gets a null
    // owner.
    if (!row.owner.isEmpty()) {
        // The screen owns this widget as its parent. The CWnd is declared after the screen, so it
        // goes first, while the widget still exists.
        auto* ownerWidget = new QWidget(&screen);
        ownerWidget->setGeometry(row.owner);
        owner.AttachWidget(ownerWidget);
    }
    // Each row registers id 901 again with its own x and y, as does the caption test further down,
    // so in one process the latest template has to be the one in force.
    constexpr UINT kPlacedDialogId = 901;
    AddDialogTemplate(DialogTemplate { kPlacedDialogId, "Placed", row.templateX, row.templateY, 60, 40, "System", 10,
        WS_CAPTION, 0, { { DialogControlKind::DefaultPushButton, 1, "OK", 4, 20, 36, 14, WS_TABSTOP } } });
    CDialog dialog(kPlacedDialogId, row.owner.isEmpty() ? nullptr : &owner);
    dialog.m_bFullScreen = FALSE;
    ASSERT_TRUE(dialog.Create());
    // OwnerMoved: 10 units are 15 pixels and 16 are 22, so an owner at 50, 80 gives 65, 102.
    // Without an owner the work area's top, 26, takes the owner's place. KeptInsideTheWorkArea
    // asks for 600, 825 and is pushed back until its 92 x 75 window ends at the screen's corner.
    EXPECT_EQ(dialog.Window()->geometry().topLeft(), row.expected);
}

// One dialog unit of the 10-point "System" font is 6 / 4 pixels across and 11 / 8 down.
INSTANTIATE_TEST_SUITE_P(Templates, DialogPlacementTest,
    testing::Values(PlacementCase { "NoOwnerAtZero", 0, 0, {}, { 0, 26 } },
        PlacementCase { "NoOwnerOffset", 10, 16, {}, { 15, 26 + 22 } },
        PlacementCase { "OwnerAtZero", 0, 0, { 0, 26, 480, 614 }, { 0, 26 } },
        PlacementCase { "OwnerMoved", 10, 16, { 50, 80, 200, 200 }, { 65, 102 } },
        PlacementCase { "KeptInsideTheWorkArea", 400, 600, {}, { 480 - 92, 640 - 75 } }),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(DialogWindowTest, DialogUnitsFollowTheFont)
{
    const DialogUnits units(DialogFont("System", 10));
    EXPECT_EQ(units.BaseX(), 6);
    EXPECT_EQ(units.BaseY(), 11);
    // The left edge 95 * 6 / 4 = 142.5 becomes 143 and the top 28.875 becomes 29. The width is 46,
    // not 47: the right edge is 126 * 6 / 4 = 189, and 189 - 143 = 46, so neighbouring controls
    // still meet after rounding.
    EXPECT_EQ(units.ToPixels(95, 21, 31, 12), QRect(143, 29, 46, 16));
}

TEST_F(DialogWindowTest, TheFirstTabStopTakesTheFocusAndTabStaysInsideTheDialog)
{
    ASSERT_TRUE(m_dialog.Create());
    EXPECT_EQ(DialogProbe::FocusedControl(m_dialog), 1);

    std::vector<int> visited;
    // There are five stops, so six steps go once round and show that the focus wraps from 121 back
    // to 1 instead of leaving the dialog. Edit 111 is disabled and is passed over.
    for (int step = 0; step < 6; ++step) {
        SendKey(m_dialog.Window()->focusWidget(), Qt::Key_Tab);
        visited.push_back(DialogProbe::FocusedControl(m_dialog));
    }
    EXPECT_THAT(visited, ElementsAre(2, 110, 120, 121, 1, 2));
}

TEST_F(DialogWindowTest, DoModalReturnsTheClosingButtonAndDestroysTheWindow)
{
    // Posted before DoModal, which blocks until "ok" closes the dialog from within its loop.
    WhenTheLoopRuns([this] {
        EXPECT_TRUE(m_dialog.Window()->isVisible());
        Act(m_dialog, "set 110 1");
        Act(m_dialog, "ok");
    });
    EXPECT_EQ(m_dialog.DoModal(), IDOK);
    EXPECT_EQ(m_dialog.Window(), nullptr);
    // The typed "1" has reached the member by the time the window is gone, so callers read results
    // from the dialog object and not from its controls.
    EXPECT_EQ(m_dialog.m_dValue, 1.0);

    // The same object is run a second time: a closed dialog can be opened again and gives a fresh
    // result.
    WhenTheLoopRuns([this] { Act(m_dialog, "click 2"); });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogWindowTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    // The key goes to the edit 110 and not to a button, so it is the dialog that has to turn it
    // into OK or Cancel.
    WhenTheLoopRuns([this] { SendKey(m_dialog.Window()->Control(110), Qt::Key_Return); });
    EXPECT_EQ(m_dialog.DoModal(), IDOK);

    WhenTheLoopRuns([this] { SendKey(m_dialog.Window()->Control(110), Qt::Key_Escape); });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
}

TEST_F(DialogWindowTest, WhileModalTheRestOfTheScreenTakesNoInput)
{
    // A stack object with a parent: it is destroyed before the fixture's screen and takes itself
    // off the parent's list, so it is not deleted twice.
    QPushButton outside(QStringLiteral("Behind"), &m_screen);
    outside.setGeometry(0, 0, 60, 20);
    outside.show();
    int outsideClicks = 0;
    QObject::connect(&outside, &QPushButton::clicked, [&outsideClicks] { ++outsideClicks; });
    const auto click = [](QWidget* target) {
        const QPointF centre = QRectF(target->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        // In a release the button that changed is still the left one, but it no longer counts as
        // held, hence NoButton for the second argument.
        QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    };

    WhenTheLoopRuns([&] {
        click(&outside);
        // This click ends the loop. It also shows that the helper's clicks work at this moment, so
        // the zero below comes from the modal state.
        click(m_dialog.Window()->Control(2));
    });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(outsideClicks, 0);

    // Once the dialog has closed, the same click must get through again.
    click(&outside);
    EXPECT_EQ(outsideClicks, 1);
}

struct ScriptErrorCase {
    std::string name;
    std::string line;
};

void PrintTo(const ScriptErrorCase& row, std::ostream* stream) { *stream << row.name; }

class DialogScriptErrors : public DialogWindowTest, public testing::WithParamInterface<ScriptErrorCase> { };

TEST_P(DialogScriptErrors, AreRefusedWithAMessageAndChangeNothing)
{
    ASSERT_TRUE(m_dialog.Create());
    // Act answers with a message for a refused line and with an empty string for one it carried
    // out.
    EXPECT_THAT(Act(m_dialog, GetParam().line), testing::Not(IsEmpty()));
    EXPECT_TRUE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.GetDlgItemText(111), "3.7");
}

// Control 120 starts without entries, so even entry 0 lies beyond its list. It can only be
// selected from, which is why "set" is refused there but accepted by 121, whose text can be typed.
INSTANTIATE_TEST_SUITE_P(Lines, DialogScriptErrors,
    testing::Values(ScriptErrorCase { "UnknownVerb", "press 1" }, ScriptErrorCase { "NoVerb", "" },
        ScriptErrorCase { "UnknownControl", "click 999" }, ScriptErrorCase { "IdNotANumber", "click ok" },
        ScriptErrorCase { "DisabledEdit", "set 111 2" }, ScriptErrorCase { "TextIntoAButton", "set 1 x" },
        ScriptErrorCase { "TextIntoAList", "set 120 CM" }, ScriptErrorCase { "ClickAnEdit", "click 110" },
        ScriptErrorCase { "SelectInAnEdit", "select 110 0" }, ScriptErrorCase { "EntryBeyondTheList", "select 120 0" },
        ScriptErrorCase { "NegativeEntry", "select 121 -1" }, ScriptErrorCase { "OkWithWords", "ok now" }),
    [](const testing::TestParamInfo<ScriptErrorCase>& info) { return info.param.name; });

TEST_F(DialogWindowTest, SetJoinsTheWordsWithSingleBlanks)
{
    ASSERT_TRUE(m_dialog.Create());
    EXPECT_EQ(Act(m_dialog, "set 110 1  2   3"), "");
    EXPECT_EQ(m_dialog.GetDlgItemText(110), "1 2 3");
    // No words after the id is a valid line that empties the edit, unlike a line without a verb.
    EXPECT_EQ(Act(m_dialog, "set 110"), "");
    EXPECT_EQ(m_dialog.GetDlgItemText(110), "");
}

TEST_F(DialogWindowTest, ComboBoxesSelectOnlyWhatTheyAreTold)
{
    ASSERT_TRUE(m_dialog.Create());
    CComboBox& list = m_dialog.m_list;
    EXPECT_EQ(list.InsertString(0, "B"), 0);
    EXPECT_EQ(list.InsertString(0, "A"), 0);
    EXPECT_EQ(list.AddString("C"), 2);
    // With three entries the last valid place to insert is 3, right behind the end; 4 is refused
    // and the count stays.
    EXPECT_EQ(list.InsertString(4, "beyond"), CB_ERR);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);

    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(m_dialog.GetDlgItemText(120), "B");
    // The selection belongs to the entry and not to its index: putting "first" in front moves the
    // selected "B" from 1 to 2.
    EXPECT_EQ(list.InsertString(0, "first"), 0);
    EXPECT_EQ(list.GetCurSel(), 2);
    // The four entries end at index 3. A failed SetCurSel does not keep the old selection but
    // clears it.
    EXPECT_EQ(list.SetCurSel(4), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    EXPECT_EQ(list.SetCurSel(1), 1);
    // -1 is the way to clear the selection, and it returns CB_ERR although it does what was asked.
    EXPECT_EQ(list.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(list.GetCurSel(), CB_ERR);

    EXPECT_EQ(Act(m_dialog, "select 120 3"), "");
    EXPECT_EQ(list.GetCurSel(), 3);
}

TEST_F(DialogWindowTest, TypingIntoAComboBoxSelectsTheMatchingEntryOrNone)
{
    ASSERT_TRUE(m_dialog.Create());
    CComboBox& list = m_dialog.m_typedList;
    for (const char* text : { "CM", "METER" })
        list.AddString(text);
    EXPECT_EQ(list.SetCurSel(0), 0);

    Act(m_dialog, "set 121 METER");
    EXPECT_EQ(list.GetCurSel(), 1);
    // Text that matches no entry stays in the field; only the selection is dropped.
    Act(m_dialog, "set 121 YARD");
    EXPECT_EQ(list.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_dialog.GetDlgItemText(121), "YARD");
    Act(m_dialog, "select 121 0");
    EXPECT_EQ(m_dialog.GetDlgItemText(121), "CM");
}

TEST_F(DialogWindowTest, APictureHandsBackTheBitmapItReplacesAndReleasesItsOwn)
{
    // The count covers the whole process, so the test compares with its starting value and not
    // with zero.
    const int before = CBitmap::LiveCount();
    ASSERT_TRUE(m_dialog.Create());
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, 130, 134));
    EXPECT_EQ(CBitmap::LiveCount(), before + 1);

    auto replacement = std::make_unique<CBitmap>();
    ASSERT_TRUE(replacement->LoadBitmap(135));
    // Taken before the move below, which leaves the unique_ptr empty.
    CBitmap* shown = replacement.get();
    std::unique_ptr<CBitmap> previous = m_dialog.m_picture.SetBitmap(std::move(replacement));
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(m_dialog.m_picture.GetBitmap(), shown);
    EXPECT_TRUE(DialogProbe::ShowsBitmap(m_dialog, 130, 135));

    // SetBitmap gave the old bitmap back to the caller, so it lives until this reset. The
    // replacement now belongs to the picture and goes with the window.
    previous.reset();
    EXPECT_EQ(CBitmap::LiveCount(), before + 1);
    m_dialog.DestroyWindow();
    EXPECT_EQ(CBitmap::LiveCount(), before);
}

TEST_F(DialogWindowTest, TheCaptionCloseButtonCancels)
{
    ASSERT_TRUE(m_dialog.Create());
    const auto buttons = m_dialog.Window()->Caption()->findChildren<QToolButton*>();
    // Exactly one button: this dialog's caption offers close but no ok, and the next test has the
    // reverse.
    ASSERT_EQ(buttons.size(), 1);
    buttons.front()->click();
    EXPECT_FALSE(m_dialog.IsOpen());
    EXPECT_EQ(m_dialog.GetResult(), IDCANCEL);
}

TEST_F(DialogWindowTest, TheCaptionOkButtonRunsOk)
{
    // The template holds only a label, so the caption's button is the one way to press OK.
    constexpr UINT kOkOnlyDialog = 901;
    AddDialogTemplate(DialogTemplate { kOkOnlyDialog, "Box", 0, 0, 80, 40, "System", 8, WS_CAPTION, WS_EX_CAPTIONOKBTN,
        { { DialogControlKind::Text, IDC_STATIC, "Nothing to press", 4, 4, 70, 8 } } });
    CDialog dialog(kOkOnlyDialog, nullptr);
    ASSERT_TRUE(dialog.Create());
    const auto buttons = dialog.Window()->Caption()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("ok"));
    buttons.front()->click();
    EXPECT_EQ(dialog.GetResult(), IDOK);
}

// A dialog whose narrow list is filled as it opens, after its controls were laid out, with a
// label beside it.
class FilledListDialog : public CDialog {
public:
    static constexpr UINT kId = 902;
    static constexpr int kListId = 200;

    explicit FilledListDialog(DialogControlKind kind)
        : CDialog(kId, nullptr)
    {
        // The base has received only the id by now, so this relies on the template being looked up
        // later, in Create. The list is 20 units wide, 30 pixels, and the label starts at 70,
        // which leaves it 66 units, 99 pixels, to grow into.
        AddDialogTemplate(DialogTemplate { kId, "Lists", 0, 0, 100, 40, "System", 10, WS_CAPTION, 0,
            { { kind, kListId, "", 4, 4, 20, 60, WS_TABSTOP },
                { DialogControlKind::Text, IDC_STATIC, "Beside", 70, 6, 26, 8 } } });
    }

    BOOL OnInitDialog() override
    {
        // The base runs first, as in MFC, where it calls DoDataExchange. That binds m_list to its
        // control, and the entries need a bound list.
        CDialog::OnInitDialog();
        m_list.AddString("CM");
        m_list.AddString("LONGEST ENTRY");
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kListId, m_list); }

private:
    CComboBox m_list;
};

struct ListCase {
    std::string name;
    DialogControlKind kind;
};

void PrintTo(const ListCase& row, std::ostream* stream) { *stream << row.name; }

class FilledListTest : public testing::TestWithParam<ListCase> {
protected:
    ShownScreen m_screen;
};

// Entries longer than the template's list widen it, into the room up to the label beside it,
// though they arrive after the layout.
TEST_P(FilledListTest, WidensToShowItsLongestEntry)
{
    FilledListDialog dialog(GetParam().kind);
    ASSERT_TRUE(dialog.Create());
    EXPECT_THAT(DialogProbe::LayoutFaults(dialog), IsEmpty());
    EXPECT_GT(dialog.Window()->Control(FilledListDialog::kListId)->width(), dialog.Window()->Units().ToPixelsX(20));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilledListTest,
    testing::Values(
        ListCase { "Closed", DialogControlKind::DropDownList }, ListCase { "TypedIn", DialogControlKind::DropDown }),
    [](const auto& info) { return info.param.name; });

TEST(DialogMessageBox, WaitsForItsOkButtonOnTheDeviceScreen)
{
    ShownScreen screen;
    QPushButton* ok = nullptr;
    WhenTheLoopRuns([&] {
        // The box is found as a child of the screen, which is also the proof that it opens there
        // and not as a window of its own.
        for (QPushButton* button : screen.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("OK") && button->isVisible())
                ok = button;
        }
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    EXPECT_EQ(AfxMessageBox("Enter a number."), IDOK);
    // Shows that the action ran. The box has closed, so the pointer is only compared and not
    // followed.
    EXPECT_NE(ok, nullptr);
}

}
