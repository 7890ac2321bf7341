#pragma once

#include <QWidget>

// A group box: a frame line drawn through the middle of its title's line, the title on a
// gap in it. Paints no background and lets taps through, so that the controls it
// surrounds stay visible and usable whatever the stacking order.
class GroupBoxWidget : public QWidget {
public:
    GroupBoxWidget(const QString& title, QWidget* parent);

    QString Title() const { return m_title; }
    // The rectangle the title is drawn in; empty when the box has no title.
    QRect TitleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};
