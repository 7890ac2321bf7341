#include "platform/MessageBox.h"

#include "platform/Automation.h"
#include "platform/DeviceScreen.h"
#include "platform/DialogCaption.h"
#include "platform/DialogUnits.h"
#include "platform/ModalLoop.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr const char* kProgramName = "Gradix";
constexpr int kTextPixelSize = 11;
constexpr int kMaximumWidth = 200;
constexpr int kScreenMargin = 10;
constexpr int kPadding = 8;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 20;

std::function<int(const std::string&)> s_handler;

// A framed box with the program's name as its caption, the text and an OK button.
class MessageBoxWidget : public QWidget {
public:
    MessageBoxWidget(const QString& text, DeviceScreen* screen)
        : QWidget(screen)
        , m_pCaption(new DialogCaption(QString::fromLatin1(kProgramName), this))
        , m_pText(new QLabel(text, this))
        , m_pOk(new QPushButton(QStringLiteral("OK"), this))
    {
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
        setFont(DialogFont("System", kTextPixelSize));
        m_pText->setTextFormat(Qt::PlainText);
        m_pText->setWordWrap(true);
        m_pOk->setAutoDefault(true);
        LayOut(screen->WorkArea());
    }

    QPushButton* OkButton() const { return m_pOk; }

private:
    void LayOut(const QRect& work)
    {
        const int width = std::min(kMaximumWidth, work.width() - 2 * kScreenMargin);
        const int textWidth = width - 2 * kPadding;
        const int textHeight = m_pText->heightForWidth(textWidth);
        m_pCaption->setGeometry(0, 0, width, DialogCaption::kHeight);
        m_pText->setGeometry(kPadding, DialogCaption::kHeight + kPadding, textWidth, textHeight);
        const int buttonTop = m_pText->geometry().bottom() + 1 + kPadding;
        m_pOk->setGeometry((width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
        QRect rect(0, 0, width, buttonTop + kButtonHeight + kPadding);
        rect.moveCenter(work.center());
        setGeometry(rect);
    }

    DialogCaption* m_pCaption;
    QLabel* m_pText;
    QPushButton* m_pOk;
};

int ShowOnScreen(const std::string& text, DeviceScreen* screen)
{
    MessageBoxWidget box(QString::fromStdString(text), screen);
    ModalLoop modal(&box);
    QObject::connect(box.OkButton(), &QPushButton::clicked, [&modal] { modal.Quit(); });
    box.show();
    box.OkButton()->setFocus();
    modal.Run();
    return IDOK;
}

}

int AfxMessageBox(const std::string& text, UINT)
{
    if (s_handler)
        return s_handler(text);
    if (Automation::IsHeadless()) {
        Automation::ReportMessage(text);
        return IDOK;
    }
    auto* screen = DeviceScreen::Instance();
    return screen ? ShowOnScreen(text, screen) : IDOK;
}

void SetMessageBoxHandler(std::function<int(const std::string&)> handler)
{
    s_handler = std::move(handler);
}
