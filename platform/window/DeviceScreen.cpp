#include "platform/window/DeviceScreen.h"

#include "platform/core/AppIdentity.h"
#include "platform/gdi/DefaultFont.h"
#include "platform/window/Keyboard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

DeviceScreen* DeviceScreen::s_pInstance = nullptr;

namespace {

constexpr auto kTaskBarStyle = "background: #0b3d91; color: white;";

QLabel* MakeTaskBarLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(DefaultFont());
    label->setStyleSheet(kTaskBarStyle);
    return label;
}

}

DeviceScreen::DeviceScreen(int width, int height)
    : m_pTaskBar(new QWidget(this))
    , m_pTitle(MakeTaskBarLabel(m_pTaskBar, {}))
    , m_pInputPanelButton(MakeTaskBarLabel(m_pTaskBar, QStringLiteral("\u2328")))
{
    s_pInstance = this;
    setFixedSize(width, height);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setWindowTitle(QString::fromStdString(AppIdentity::Current().title));

    m_pTaskBar->setGeometry(0, 0, width, kTaskBarHeight);
    m_pTaskBar->setAutoFillBackground(true);
    m_pTaskBar->setStyleSheet(kTaskBarStyle);
    auto* layout = new QHBoxLayout(m_pTaskBar);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(m_pTitle, 1);
    layout->addWidget(m_pInputPanelButton);
}

DeviceScreen::~DeviceScreen()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

DeviceScreen* DeviceScreen::Instance() { return s_pInstance; }

QRect DeviceScreen::WorkArea() const { return QRect(0, kTaskBarHeight, width(), height() - kTaskBarHeight); }

void DeviceScreen::SetTaskBarVisible(bool visible)
{
    m_pTaskBar->setVisible(visible);
    if (visible)
        m_pTaskBar->raise();
}

bool DeviceScreen::IsTaskBarVisible() const { return !m_pTaskBar->isHidden(); }

void DeviceScreen::SetInputPanelButtonVisible(bool visible) { m_pInputPanelButton->setVisible(visible); }

bool DeviceScreen::IsInputPanelButtonVisible() const { return !m_pInputPanelButton->isHidden(); }

void DeviceScreen::SetTitle(const QString& title) { m_pTitle->setText(title); }

QImage DeviceScreen::Snapshot()
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    render(&image);
    return image;
}

void DeviceScreen::keyPressEvent(QKeyEvent* event) { Keyboard::DeliverQtKey(*event, true); }

void DeviceScreen::keyReleaseEvent(QKeyEvent* event) { Keyboard::DeliverQtKey(*event, false); }
