#pragma once

#include <QWidget>

// A window of the shell's dialogs, message boxes and choosers: framed in the shell's blue
// unless it covers the whole work area.
class FramedWidget : public QWidget {
public:
    using QWidget::QWidget;

    bool IsFramed() const { return m_bFramed; }

protected:
    void SetFramed(bool framed) { m_bFramed = framed; }
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bFramed { false };
};
