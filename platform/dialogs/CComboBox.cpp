/*
 * Carries out the combo box calls on the attached Qt widget, which is looked up again on each
 * call. Without a widget, or with one that is no QComboBox, they give CB_ERR, or 0 for the count.
 */
#include "platform/dialogs/CComboBox.h"

#include <QComboBox>

namespace {
QComboBox* ComboOf(const CWnd& window) { return qobject_cast<QComboBox*>(window.Widget()); }
}

int CComboBox::AddString(const std::string& text) { return InsertString(-1, text); }

int CComboBox::InsertString(int index, const std::string& text)
{
    QComboBox* combo = ComboOf(*this);
    if (!combo || index < -1 || index > combo->count())
        return CB_ERR;
    // In a list of 3 entries, -1 and 3 both append and return 3, while 4 has been refused above.
    const int at = index == -1 ? combo->count() : index;
    // Selection and typed text are noted before the insertion, which can change both.
    const bool hadSelection = combo->currentIndex() >= 0;
    const QString typed = combo->currentText();
    combo->insertItem(at, QString::fromStdString(text));
    // The platform's list selects nothing by itself, where Qt selects a first entry.
    if (!hadSelection) {
        combo->setCurrentIndex(-1);
        // Clearing the index also empties the edit field, so the typed text is put back.
        if (combo->isEditable())
            combo->setEditText(typed);
    }
    return at;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* combo = ComboOf(*this);
    if (!combo)
        return CB_ERR;
    const bool inList = index >= 0 && index < combo->count();
    combo->setCurrentIndex(inList ? index : -1);
    return inList ? index : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = ComboOf(*this);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::GetCount() const
{
    QComboBox* combo = ComboOf(*this);
    return combo ? combo->count() : 0;
}
