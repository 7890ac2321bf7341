/*
 * Carries out one dialog action of a script, already split into words, on the widgets of an open
 * dialog. There is one entry point for dialogs made of controls and one for the file dialog; both
 * choose by the first word and answer a refusal with false and a message. Actions on a control
 * look it up by id first and then cast it to the class they need. The entry points clear the error
 * before anything else, and the button and list actions depend on that to tell a failed lookup
 * from a control of the wrong kind.
 */
#include "platform/automation/DialogScript.h"

#include "platform/core/Translate.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/dialogs/DialogComboBox.h"
#include "platform/dialogs/DialogWidget.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <charconv>

namespace {

using Words = std::vector<std::string>;

bool ParseInteger(const std::string& word, int& value)
{
    // from_chars stops at the first character that is no digit, so the end is compared as well:
    // "12x" is refused, "-3" is read, and "+3" is not.
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && result.ec == std::errc() && result.ptr == word.data() + word.size();
}

std::string JoinedFrom(const Words& words, size_t first)
{
    // From index 2, the words set, 5, two, words give "two words". With nothing at or after first
    // the result is empty, which is how "set 5" clears a field.
    std::string text;
    for (size_t index = first; index < words.size(); ++index)
        text += (index > first ? " " : "") + words[index];
    return text;
}

// The enabled control that words[1] names, or null with `error` set.
QWidget* NamedControl(CDialog& dialog, const Words& words, std::string& error)
{
    int id = 0;
    // words[0] can be used in the message because the caller has already matched it as the verb.
    if (words.size() < 2 || !ParseInteger(words[1], id)) {
        error = FillIn(Tr("Script", "'dialog %1' needs a control id"), { words[0] });
        return nullptr;
    }
    QWidget* control = dialog.Window() ? dialog.Window()->Control(id) : nullptr;
    if (!control)
        error = FillIn(Tr("Script", "the dialog has no control %1"), { words[1] });
    else if (!control->isEnabled())
        error = FillIn(Tr("Script", "control %1 is disabled"), { words[1] });
    return control && control->isEnabled() ? control : nullptr;
}

bool SetText(CDialog& dialog, const Words& words, std::string& error)
{
    QWidget* control = NamedControl(dialog, words, error);
    if (!control)
        return false;
    const QString text = QString::fromStdString(JoinedFrom(words, 2));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        return true;
    }
    auto* combo = dynamic_cast<DialogComboBox*>(control);
    // A box that only offers its list falls through to the error; select is the action for it.
    if (combo && combo->isEditable()) {
        combo->TypeText(text);
        return true;
    }
    error = FillIn(Tr("Script", "control %1 takes no typed text"), { words[1] });
    return false;
}

bool Click(CDialog& dialog, const Words& words, std::string& error)
{
    auto* button = qobject_cast<QAbstractButton*>(NamedControl(dialog, words, error));
    // The click runs the button's handler before it returns, and that may close the dialog, so
    // afterwards the pointer is only compared with null.
    if (button)
        button->click();
    else if (error.empty())
        error = FillIn(Tr("Script", "control %1 is not a button"), { words[1] });
    return button != nullptr;
}

bool Select(CDialog& dialog, const Words& words, std::string& error)
{
    auto* combo = qobject_cast<QComboBox*>(NamedControl(dialog, words, error));
    if (!combo) {
        // An empty error means the lookup succeeded and only the cast failed; otherwise the
        // lookup's own message is kept.
        if (error.empty())
            error = FillIn(Tr("Script", "control %1 is not a list"), { words[1] });
        return false;
    }
    int entry = 0;
    // With four entries, 0 to 3 pass; an empty list accepts no number.
    if (words.size() != 3 || !ParseInteger(words[2], entry) || entry < 0 || entry >= combo->count()) {
        error = FillIn(Tr("Script", "list %1 has entries 0 to %2"), { words[1], std::to_string(combo->count() - 1) });
        return false;
    }
    combo->setCurrentIndex(entry);
    return true;
}

}

bool ApplyDialogScriptAction(CDialog& dialog, const Words& words, std::string& error)
{
    error.clear();
    const std::string verb = words.empty() ? std::string() : words[0];
    if (verb == "set")
        return SetText(dialog, words, error);
    if (verb == "click")
        return Click(dialog, words, error);
    if (verb == "select")
        return Select(dialog, words, error);
    // Extra words are refused: "ok 5" ends in the error below.
    if ((verb == "ok" || verb == "cancel") && words.size() == 1) {
        dialog.ExecuteCommand(verb == "ok" ? IDOK : IDCANCEL);
        return true;
    }
    error = FillIn(
        Tr("Script", "unknown dialog action '%1': use set, click, select, ok or cancel"), { JoinedFrom(words, 0) });
    return false;
}

bool ApplyDialogScriptAction(CFileDialog& dialog, const Words& words, std::string& error)
{
    error.clear();
    const std::string verb = words.empty() ? std::string() : words[0];
    int id = 0;
    // The file name is the one field that can be set; another id or an unreadable one falls
    // through to the last error.
    if (verb == "set" && words.size() >= 2 && ParseInteger(words[1], id) && id == CFileDialog::kFileNameId) {
        if (dialog.SetFileName(JoinedFrom(words, 2)))
            return true;
        error = Tr("Script", "the file dialog is closed");
        return false;
    }
    // True means that the action was passed on, not that a file was opened.
    if (verb == "ok" && words.size() == 1) {
        dialog.OnOK();
        return true;
    }
    if (verb == "cancel" && words.size() == 1) {
        dialog.OnCancel();
        return true;
    }
    error = FillIn(Tr("Script", "the file dialog takes 'set %1 NAME', ok or cancel, not '%2'"),
        { std::to_string(CFileDialog::kFileNameId), JoinedFrom(words, 0) });
    return false;
}
