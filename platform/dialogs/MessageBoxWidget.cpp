/*
 * Builds the parts of a message box and fixes all their places in one pass at the end of the
 * constructor. Fonts and word wrap are settled before that, because the height of the wrapped text
 * decides where the buttons go and how tall the box is. The layout works downwards from the
 * caption through the text to the buttons, and centres the finished box last.
 */
#include "platform/dialogs/MessageBoxWidget.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Translate.h"
#include "platform/dialogs/DialogCaption.h"
#include "platform/dialogs/DialogStyle.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/TouchChrome.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kTextPixelSize = 11;
constexpr int kMaximumWidth = 200;
constexpr int kScreenMargin = 10;
constexpr int kBorder = 1;
constexpr int kPadding = 8;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 20;
constexpr int kButtonGap = 8;
}

MessageBoxWidget::MessageBoxWidget(const QString& text, QWidget* screen, const QRect& workArea, bool withCancel)
    : FramedWidget(screen)
    , m_pCaption(new DialogCaption(QString::fromStdString(AppIdentity::Current().title), this))
    , m_pText(new QLabel(text, this))
    , m_pOk(new QPushButton(QString::fromStdString(Tr("MessageBox", "OK")), this))
    , m_pCancel(withCancel ? new QPushButton(QString::fromStdString(Tr("MessageBox", "Cancel")), this) : nullptr)
{
    SetFramed(true);
    setAutoFillBackground(true);
    ScreenStyle::UseGround(this);
    setFont(DialogFont("System", kTextPixelSize));
    // Where a finger works the screen the text is read at arm's length; the box widens with it.
    m_nTextPixelSize = TouchChrome::TextPixelSize(kTextPixelSize);
    if (m_nTextPixelSize != kTextPixelSize)
        m_pText->setFont(DialogFont("System", m_nTextPixelSize));
    // Without this QLabel would guess the format, and a message containing <b> could lose it as
    // markup.
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    m_pOk->setStyle(DialogStyle::Instance());
    m_pOk->setAutoDefault(true);
    if (m_pCancel)
        m_pCancel->setStyle(DialogStyle::Instance());
    LayOut(workArea);
}

void MessageBoxWidget::LayOut(const QRect& workArea)
{
    // Multiplied before dividing, to keep the fraction: a text size of 16 gives 200 * 16 / 11 =
    // 290, which a work area 240 wide cuts to 220.
    const int width = std::min(kMaximumWidth * m_nTextPixelSize / kTextPixelSize, workArea.width() - 2 * kScreenMargin);
    const int inner = width - 2 * kBorder;
    const int textWidth = inner - 2 * kPadding;
    m_pCaption->setGeometry(kBorder, kBorder, inner, DialogCaption::Height());
    const int textTop = kBorder + DialogCaption::Height() + kPadding;
    m_pText->setGeometry(kBorder + kPadding, textTop, textWidth, m_pText->heightForWidth(textWidth));
    // QRect's bottom is its last row inside, hence the 1 to reach the row below.
    const int buttonTop = m_pText->geometry().bottom() + 1 + kPadding;
    const QSize button = TouchChrome::AtLeastTouchSize(QSize(kButtonWidth, kButtonHeight));
    const int buttons = m_pCancel ? 2 * button.width() + kButtonGap : button.width();
    // Two buttons 50 wide take 108 with their gap; in a box 200 wide they start at 46 and end 46
    // short of the right edge.
    const int left = (width - buttons) / 2;
    m_pOk->setGeometry(left, buttonTop, button.width(), button.height());
    if (m_pCancel)
        m_pCancel->setGeometry(left + button.width() + kButtonGap, buttonTop, button.width(), button.height());
    QRect rect(0, 0, width, buttonTop + button.height() + kPadding + kBorder);
    rect.moveCenter(workArea.center());
    setGeometry(rect);
}
