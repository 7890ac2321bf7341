/*
 * Keeps a combo box's selection in step with its typed text: a text equal to an entry selects it,
 * and any other text clears the selection.
 */
#include "platform/dialogs/DialogComboBox.h"

#include <QLineEdit>

DialogComboBox::DialogComboBox(bool editable, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(editable);
    if (!editable)
        return;
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { SelectTypedEntry(text); });
}

void DialogComboBox::TypeText(const QString& text)
{
    setEditText(text);
    SelectTypedEntry(text);
}

void DialogComboBox::SelectTypedEntry(const QString& text)
{
    const int entry = findText(text, Qt::MatchExactly);
    if (entry == currentIndex())
        return;
    const int cursor = lineEdit()->cursorPosition();
    // Changing the index rewrites the field, so the text and the caret are put back after it.
    setCurrentIndex(entry);
    setEditText(text);
    lineEdit()->setCursorPosition(cursor);
}
