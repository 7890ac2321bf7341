#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QToolButton;

// A dialog's caption bar: the title and, as the template asks, an "ok" button (the
// caption OK of the handheld) and a close button.
class DialogCaption : public QWidget {
public:
    // The height on a desktop; Height() grows it for finger-sized buttons.
    static constexpr int kHeight = 18;
    static int Height();

    DialogCaption(const QString& title, QWidget* parent);

    // Each button is added once; `pressed` runs when it is clicked.
    QToolButton* AddOkButton(std::function<void()> pressed);
    QToolButton* AddCloseButton(std::function<void()> pressed);

    QString Title() const;
    QLabel* TitleLabel() const { return m_pTitle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* AddButton(const QString& text, std::function<void()> pressed);
    void LayOut();

    QLabel* m_pTitle;
    std::vector<QToolButton*> m_buttons;
};
