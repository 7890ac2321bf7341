#include "platform/window/DeviceScreen.h"

#include "platform/core/AppIdentity.h"
#include "platform/gdi/DefaultFont.h"
#include "platform/window/DesktopFullScreen.h"
#include "platform/window/DisplayFactsOf.h"
#include "platform/window/DisplayRequests.h"
#include "platform/window/InputPanel.h"
#include "platform/window/Keyboard.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/PlatformSession.h"
#include "platform/window/ScreenLimits.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/ShellColours.h"
#include "platform/window/TouchChrome.h"
#include "platform/window/TouchTarget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

DeviceScreen* DeviceScreen::s_pInstance = nullptr;
int DeviceScreen::s_nextSubscriber = 1;

namespace {

// White on blue through the palette: a style sheet would load Qt's style-sheet style at start-up.
QPalette TaskBarPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, kShellBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

}

DeviceScreen::DeviceScreen(int width, int height, Text text)
    : m_pTaskBar(new QWidget(this))
    , m_pTitle(new QLabel(m_pTaskBar))
    , m_pInputPanelButton(new QLabel(QStringLiteral("\u2328"), m_pTaskBar))
    , m_pDesktopFullScreen(std::make_unique<DesktopFullScreen>(*this))
{
    s_pInstance = this;
    // The controls take their size from the display the screen is shown on, from the start.
    TouchTarget::Follow(ShownDisplay(), std::nullopt);
    setMinimumSize(ScreenLimits::kMinSide, ScreenLimits::kMinSide);
    setMaximumSize(ScreenLimits::kMaxSide, ScreenLimits::kMaxSide);
    resize(width, height);
    setAutoFillBackground(true);
    ScreenStyle::UseGround(this);
    setWindowTitle(QString::fromStdString(AppIdentity::Current().title));

    if (text == Text::AtOnce)
        SetTaskBarText();
    else
        m_pTaskBar->hide();
    LayOutTaskBar();
    m_pTaskBar->setAutoFillBackground(true);
    m_pTaskBar->setPalette(TaskBarPalette());
    auto* layout = new QHBoxLayout(m_pTaskBar);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(m_pTitle, 1);
    layout->addWidget(m_pInputPanelButton);
    TouchChrome::FitControl(m_pInputPanelButton);
    m_pInputPanelButton->installEventFilter(this);
    ModalLoop::LeaveLive(m_pInputPanelButton);
}

DeviceScreen::~DeviceScreen()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

DeviceScreen* DeviceScreen::Instance() { return s_pInstance; }

std::optional<DisplayFacts> DeviceScreen::ShownDisplay() const
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    const QScreen* display = screen();
    if (!display)
        return std::nullopt;
    return DisplayFactsOf(*display);
}

QRect DeviceScreen::WorkArea() const
{
    const int taskBar = TaskBarHeight();
    return QRect(0, taskBar, width(), height() - taskBar);
}

int DeviceScreen::TaskBarHeight() const { return TouchChrome::BarHeight(kTaskBarHeight); }

void DeviceScreen::ShowBeforeText()
{
    show();
    SendRequestsToDisplay();
    SetTaskBarText();
    LayOutTaskBar();
    m_pTaskBar->show();
}

void DeviceScreen::SetTaskBarText()
{
    m_bTextSet = true;
    m_pTitle->setFont(DefaultFont());
}

// Where a finger works the screen, the keyboard button's picture grows with the bar.
void DeviceScreen::LayOutTaskBar()
{
    m_pTaskBar->setGeometry(0, 0, width(), TaskBarHeight());
    if (!m_bTextSet)
        return;
    const int picture = TouchChrome::PictureSide(0);
    QFont font = DefaultFont();
    if (picture == 0) {
        m_pInputPanelButton->setFont(font);
        return;
    }
    font.setPixelSize(picture);
    m_pInputPanelButton->setFont(font);
    m_pInputPanelButton->setAlignment(Qt::AlignCenter);
}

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

void DeviceScreen::SetDesktopFullScreen(bool fullScreen)
{
    if (fullScreen)
        m_pDesktopFullScreen->Enter();
    else
        m_pDesktopFullScreen->Leave();
}

QImage DeviceScreen::Snapshot()
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(ScreenStyle::GroundPalette().window().color());
    render(&image);
    return image;
}

int DeviceScreen::Subscribe(Subscriber subscriber)
{
    const int id = s_nextSubscriber++;
    m_subscribers.emplace(id, std::move(subscriber));
    return id;
}

void DeviceScreen::Unsubscribe(int id) { m_subscribers.erase(id); }

void DeviceScreen::Notify(Change change)
{
    // A subscriber may unsubscribe itself or another (a dialog closing): walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& [id, subscriber] : m_subscribers)
        ids.push_back(id);
    for (int id : ids) {
        if (auto found = m_subscribers.find(id); found != m_subscribers.end())
            found->second(change);
    }
}

// Another display may ask for another touch size, which the task bar takes first.
void DeviceScreen::NotifyDisplayChanged()
{
    TouchTarget::Follow(ShownDisplay(), std::nullopt);
    FollowShell();
    LayOutTaskBar();
    Notify(Change::DisplayChanged);
}

void DeviceScreen::resizeEvent(QResizeEvent*)
{
    LayOutTaskBar();
    Notify(Change::Resized);
}

void DeviceScreen::showEvent(QShowEvent*)
{
    // The window exists once shown; from then on it tells which display it is on.
    if (m_bWatchingWindow || !windowHandle())
        return;
    m_bWatchingWindow = true;
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* display) {
        WatchDisplay(display);
        NotifyDisplayChanged();
    });
    WatchDisplay(windowHandle()->screen());
}

bool DeviceScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && isFullScreen())
        update();
    if (watched == m_pInputPanelButton && event->type() == QEvent::MouseButtonRelease)
        InputPanel::Toggle();
    return QWidget::eventFilter(watched, event);
}

void DeviceScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        FollowShell();
    QWidget::changeEvent(event);
}

// A phone's shell maximizes the window, and the task bar is its title: a title bar of Qt's
// own above it would take a tenth of the screen. Desktops keep their decorations. The flag is
// set on the window itself, which, unlike the widget's, leaves the window shown.
void DeviceScreen::FollowShell()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    const bool phoneShell = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
        && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && TouchTarget::IsPhone(ShownDisplay());
    // A window made frameless for another reason (--screen native) stays so.
    if (phoneShell == m_bTitleDropped || (phoneShell && window->flags().testFlag(Qt::FramelessWindowHint)))
        return;
    m_bTitleDropped = phoneShell;
    window->setFlag(Qt::FramelessWindowHint, phoneShell);
}

void DeviceScreen::WatchDisplay(QScreen* display)
{
    if (m_pWatchedDisplay)
        disconnect(m_pWatchedDisplay, nullptr, this, nullptr);
    m_pWatchedDisplay = display;
    if (!display)
        return;
    connect(display, &QScreen::geometryChanged, this, &DeviceScreen::NotifyDisplayChanged);
    connect(display, &QScreen::physicalSizeChanged, this, &DeviceScreen::NotifyDisplayChanged);
    // A new scale changes the device pixel ratio, which Qt announces as a new logical dpi.
    connect(display, &QScreen::logicalDotsPerInchChanged, this, &DeviceScreen::NotifyDisplayChanged);
}

void DeviceScreen::keyPressEvent(QKeyEvent* event)
{
    PlatformSession::Current().SessionKeyboard().DeliverQtKey(*event, true);
}

void DeviceScreen::keyReleaseEvent(QKeyEvent* event)
{
    PlatformSession::Current().SessionKeyboard().DeliverQtKey(*event, false);
}
