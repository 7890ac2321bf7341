#pragma once

#include "platform/dialogs/FramedWidget.h"

#include <functional>

class DialogCaption;
class QFileDialog;
class QLineEdit;

// The window of the open-file dialog on the device screen: the handheld's caption bar
// ("Open", with its ok and close buttons) over a Qt file chooser. Every way of choosing
// (the caption's ok, the chooser's Open button, Enter, a double click) calls `ok`; every
// way of leaving calls `cancel`. The window itself never closes.
class FileDialogWidget : public FramedWidget {
public:
    FileDialogWidget(std::function<void()> ok, std::function<void()> cancel, QWidget* screen);

    // Covers the work area, or takes the usual handheld's work area at its top-left corner.
    void Place(bool fullScreen);
    bool IsFullScreen() const { return !IsFramed(); }

    QLineEdit* FileNameEdit() const;
    // Puts `name` in the file name field as it stands, without the chooser's completion,
    // which would put a name from another folder in terms of the folder shown.
    void TypeFileName(const QString& name);
    // The typed name against the folder shown; empty when no name is typed.
    QString ChosenPath() const;
    // Shows the files of `folder`, with no name typed.
    void ShowFolder(const QString& folder);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutParts();

    DialogCaption* m_pCaption;
    QFileDialog* m_pChooser;
};
