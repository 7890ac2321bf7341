#pragma once

#include <QComboBox>

// A combo box of a dialog. With a text field, typing a text that is not one of the
// entries leaves the list without a selection, as the handheld's combo boxes do.
class DialogComboBox : public QComboBox {
public:
    DialogComboBox(bool editable, QWidget* parent);

    // Replaces the field's text as if the user had typed it.
    void TypeText(const QString& text);

private:
    void SelectTypedEntry(const QString& text);
};
