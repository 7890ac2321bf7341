/*
 * Gives the dialog tests a shared dialog, a way to act on it as a user would, and a recorder for
 * message boxes. TestDialog registers its template when constructed, and its DoDataExchange ties
 * the controls to public members that tests read and set directly. Act passes one script line to
 * the dialog. A MessageRecorder should be alive before any step that can raise a message, since it
 * answers the box in the user's place.
 */
#pragma once

#include "platform/automation/DialogScript.h"
#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CDataExchange.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CStatic.h"
#include "platform/dialogs/DialogTemplate.h"

#include <span>
#include <sstream>
#include <string>
#include <vector>

// A dialog with one control of every kind, for the platform's dialog tests:
//   radio group 100, 101 (ended by the static 102), radio group 103, 104 (running to the
//   end), edit 110 (-5 to 5), disabled edit 111, list 120, typed-in list 121, picture 130.
constexpr UINT kTestDialogId = 900;

// Runs for every TestDialog constructed, so the same id is added repeatedly within one test
// program.
inline void RegisterTestDialog()
{
    using Kind = DialogControlKind;
    // WS_GROUP starts a group that lasts until the next control with that style. Nothing after 103
    // has it, so the second group also spans edits, lists and the picture, which must not count as
    // radio buttons.
    AddDialogTemplate(
        DialogTemplate { kTestDialogId, "Test dialog", 0, 0, 120, 110, "System", 10, WS_CAPTION | WS_SYSMENU, 0,
            {
                { Kind::DefaultPushButton, 1, "OK", 4, 92, 36, 14, WS_TABSTOP },
                { Kind::PushButton, 2, "Cancel", 44, 92, 36, 14, WS_TABSTOP },
                { Kind::AutoRadioButton, 100, "A", 4, 4, 40, 10, WS_GROUP },
                { Kind::AutoRadioButton, 101, "B", 4, 16, 40, 10 },
                { Kind::Text, IDC_STATIC, "Ends", 50, 4, 30, 8, WS_GROUP },
                { Kind::AutoRadioButton, 103, "C", 4, 30, 40, 10, WS_GROUP },
                { Kind::AutoRadioButton, 104, "D", 4, 42, 40, 10 },
                { Kind::Edit, 110, "", 4, 56, 40, 12, WS_BORDER | WS_TABSTOP },
                { Kind::Edit, 111, "", 4, 72, 40, 12, WS_BORDER | WS_TABSTOP | WS_DISABLED },
                { Kind::DropDownList, 120, "", 50, 16, 30, 60, WS_TABSTOP },
                { Kind::DropDown, 121, "", 50, 30, 30, 60, WS_TABSTOP },
                { Kind::Picture, 130, "", 84, 4, 30, 30, 0, 134 },
            } });
}

class TestDialog : public CDialog {
public:
    TestDialog()
        : CDialog(kTestDialogId, nullptr)
    {
        // The base constructor has already run by now, so the first time round the template is
        // ready for Create but not for that constructor.
        RegisterTestDialog();
    }

    // The dialog's own map is asked first; an id without an entry there, such as 103, goes on to
    // CDialog.
    BOOL OnCmdMsg(UINT id) override { return DispatchCommand(this, CommandMap(), id) || CDialog::OnCmdMsg(id); }

    // Position of the checked button within its group, from 0; -1 means none is checked.
    int m_nFirst { 1 };
    int m_nSecond { -1 };
    double m_dValue { 2.5 };
    float m_fValue { 3.7f };
    CComboBox m_list;
    CComboBox m_typedList;
    CStatic m_picture;
    // Ids in the order their handlers ran, repeats included.
    std::vector<int> m_clicks;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 120, m_list);
        DDX_Control(pDX, 121, m_typedList);
        DDX_Control(pDX, 130, m_picture);
        DDX_Radio(pDX, 100, m_nFirst);
        DDX_Radio(pDX, 103, m_nSecond);
        // Order matters from here on: a failed step ends the exchange, so later members keep their
        // old values. The range check takes no control id, so it must directly follow the DDX_Text
        // of the control that is to get the focus.
        DDX_Text(pDX, 110, m_dValue);
        DDV_MinMaxDouble(pDX, m_dValue, -5.0, 5.0);
        DDX_Text(pDX, 111, m_fValue);
    }

private:
    static std::span<const CommandEntry<TestDialog>> CommandMap()
    {
        // Static because the returned span only points at the array, which must outlive the call.
        static constexpr CommandEntry<TestDialog> map[] = {
            { 100, &TestDialog::OnA },
            { 101, &TestDialog::OnB },
            { 104, &TestDialog::OnD },
        };
        return map;
    }

    void OnA() { m_clicks.push_back(100); }
    void OnB() { m_clicks.push_back(101); }
    void OnD() { m_clicks.push_back(104); }
};

// Applies a script line ("set 110 4", "click 101") to the dialog; the error when it does not apply.
inline std::string Act(CDialog& dialog, const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    std::string error;
    // An empty result means success, so a failure that gave no reason is reported as "refused" to
    // keep the two apart.
    return ApplyDialogScriptAction(dialog, words, error) ? std::string() : (error.empty() ? "refused" : error);
}

// Answers the message boxes of one test and keeps their texts.
class MessageRecorder {
public:
    MessageRecorder()
    {
        // The handler captures this object's address, which is why the destructor removes it and
        // copying is forbidden.
        SetMessageBoxHandler([this](const std::string& text) {
            m_texts.push_back(text);
            return IDOK;
        });
    }
    // Leaves no handler at all rather than restoring an earlier one, so recorders must not be
    // nested.
    ~MessageRecorder() { SetMessageBoxHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
};
