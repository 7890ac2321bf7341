#pragma once

#include <QString>

class QWidget;

// The text a dialog control shows: an edit's or combo box's field, a button's or a
// static text's caption, a group box's title.
QString DialogItemText(const QWidget* widget);
void SetDialogItemText(QWidget* widget, const QString& text);
