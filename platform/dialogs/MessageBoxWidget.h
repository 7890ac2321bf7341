#pragma once

#include "platform/dialogs/FramedWidget.h"

class DialogCaption;
class QLabel;
class QPushButton;

// A message box on the device screen: a framed box centred in the work area with the
// program's name as its caption, the text, word-wrapped, and an OK button, with Cancel beside
// it when asked.
class MessageBoxWidget : public FramedWidget {
public:
    MessageBoxWidget(const QString& text, QWidget* screen, const QRect& workArea, bool withCancel = false);

    QPushButton* OkButton() const { return m_pOk; }
    // Null without Cancel.
    QPushButton* CancelButton() const { return m_pCancel; }

private:
    void LayOut(const QRect& workArea);

    DialogCaption* m_pCaption;
    QLabel* m_pText;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    int m_nTextPixelSize { 0 };
};
