/*
 * Input is kept to one widget by an event filter on the application object: each ModalLoop makes
 * its widget the current modal, and the filter swallows input bound for the rest of that widget's
 * window. Each loop remembers the modal before it and puts it back when destroyed, so nested loops
 * must end in reverse order of creation.
 */
#include "platform/window/ModalLoop.h"

#include <QApplication>
#include <QEvent>

namespace {

QPointer<QWidget> s_pModal;
constexpr const char* kLiveProperty = "liveUnderModal";

bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Within the modal widget's window (the device screen), only the modal widget and its
// children take input; other windows (a combo box's drop-down list) are left alone.
bool IsBlocked(QObject* target)
{
    auto* widget = qobject_cast<QWidget*>(target);
    // A modal widget that has been destroyed reads as null here, and then nothing is blocked.
    if (!s_pModal || !widget || widget->window() != s_pModal->window() || widget->property(kLiveProperty).toBool())
        return false;
    return widget != s_pModal && !s_pModal->isAncestorOf(widget);
}

class InputFilter : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        return IsInputEvent(event->type()) && IsBlocked(target);
    }
};

void InstallFilterOnce()
{
    static QPointer<InputFilter> s_pFilter;
    if (s_pFilter)
        return;
    // The application owns the filter, so the pointer turns null with it and a later application
    // gets a new one.
    s_pFilter = new InputFilter;
    s_pFilter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s_pFilter);
}

}

ModalLoop::ModalLoop(QWidget* widget)
    : m_pWidget(widget)
    , m_pPrevious(s_pModal)
    , m_pFocusBefore(QApplication::focusWidget())
{
    InstallFilterOnce();
    s_pModal = widget;
    widget->raise();
}

ModalLoop::~ModalLoop()
{
    s_pModal = m_pPrevious;
    if (m_pFocusBefore && m_pFocusBefore->isVisible())
        m_pFocusBefore->setFocus(Qt::OtherFocusReason);
}

void ModalLoop::LeaveLive(QWidget* widget) { widget->setProperty(kLiveProperty, true); }

void ModalLoop::Run()
{
    // A quit() on a loop not yet running is lost, so the flag makes Run() return at once.
    if (!m_bQuit && m_pWidget)
        m_loop.exec();
}

void ModalLoop::Quit()
{
    m_bQuit = true;
    m_loop.quit();
}
