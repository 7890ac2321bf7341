/*
 * Draws a dialog's caption bar: a bold title on the left, buttons packed in from the right edge
 * and a blue line along the bottom pixel row. Adding a button and resizing the bar both run the
 * same layout, which gives the title whatever width the buttons leave. Clicks go to the callbacks
 * the owner handed in.
 */
#include "platform/dialogs/DialogCaption.h"

#include "platform/core/Translate.h"
#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/ShellColours.h"
#include "platform/window/TouchTarget.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int kTitleIndent = 4;
constexpr int kButtonWidth = 22;
constexpr int kButtonMargin = 2;
constexpr int kTitlePixelSize = 11;
}

DialogCaption::DialogCaption(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_pTitle(new QLabel(title, this))
{
    QFont font = DialogFont("System", kTitlePixelSize);
    font.setBold(true);
    m_pTitle->setFont(font);
    m_pTitle->setTextFormat(Qt::PlainText);
    ScreenStyle::Follow(m_pTitle, [title = m_pTitle] {
        QPalette palette = title->palette();
        palette.setColor(QPalette::WindowText, ScreenStyle::CaptionColour());
        title->setPalette(palette);
    });
}

QToolButton* DialogCaption::AddOkButton(std::function<void()> pressed)
{
    return AddButton(QString::fromStdString(Tr("Dialog", "ok")), std::move(pressed));
}

QToolButton* DialogCaption::AddCloseButton(std::function<void()> pressed)
{
    return AddButton(QStringLiteral("\u00d7"), std::move(pressed));
}

// Buttons of touch size need a margin above and below and one row for the bottom line: a touch
// size of 40 gives max(18, 40 + 4 + 1) = 45.
int DialogCaption::Height() { return std::max(kHeight, TouchTargetPixels() + 2 * kButtonMargin + 1); }

QString DialogCaption::Title() const { return m_pTitle->text(); }

QToolButton* DialogCaption::AddButton(const QString& text, std::function<void()> pressed)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setStyle(DialogStyle::Instance());
    // A click on the caption leaves the keyboard focus with the control that had it.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [pressed = std::move(pressed)] { pressed(); });
    m_buttons.push_back(button);
    LayOut();
    return button;
}

void DialogCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(kShellBlue);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void DialogCaption::resizeEvent(QResizeEvent*) { LayOut(); }

void DialogCaption::LayOut()
{
    const int height = Height();
    const int buttonWidth = std::max(kButtonWidth, TouchTargetPixels());
    int right = width();
    // The first button added sits rightmost. In a bar 200 wide with 22-pixel buttons the first
    // starts at 176 and the second at 152, which leaves the title 152 - 4 = 148 pixels.
    for (QToolButton* button : m_buttons) {
        right -= kButtonMargin + buttonWidth;
        button->setGeometry(right, kButtonMargin, buttonWidth, height - 2 * kButtonMargin - 1);
    }
    m_pTitle->setGeometry(kTitleIndent, 0, std::max(0, right - kTitleIndent), height - 1);
}
