/*
 * Talks to the X server over Qt's own connection to learn whether a compositor runs, to limit
 * where a window takes the pointer and to hand a drag to the window manager. Each public call
 * fetches the connection anew and gives up early without one, so nothing is kept between calls.
 * Positions and regions come in Qt's pixels and are scaled by the window's device pixel ratio
 * before they are sent.
 */
#include "platform/overlay/X11Desktop.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRegion>
#include <QTransform>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

Display* X11Display()
{
    // Null before the application object exists or when Qt runs on another platform than X11. The
    // connection stays Qt's, so callers must not close it.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Whether the window manager lists `atom` among what it supports (_NET_SUPPORTED on the root).
bool ManagerSupports(Display* display, Atom atom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
            &count, &remaining, &data)
            != Success
        || !data)
        return false;
    // Xlib hands back format 32 data as an array of longs, not of 32-bit integers, so reading it
    // as Atom is right on 64-bit systems too.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    const bool found = format == 32 && std::find(atoms, atoms + count, atom) != atoms + count;
    // The list belongs to the caller, and the search above must be over before it is freed.
    XFree(data);
    return found;
}

}

bool X11Desktop::CompositorRunning()
{
    Display* display = X11Display();
    if (!display)
        return false;
    // Screen 0 gives _NET_WM_CM_S0.
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.c_str(), False);
    return XGetSelectionOwner(display, atom) != None;
}

void X11Desktop::SetInputShape(const QWindow& window, const QRegion& region)
{
    Display* display = X11Display();
    if (!display)
        return;
    // The shape is in the server's pixels; Qt's scale factor may make them finer than the window's.
    const QRegion native = QTransform::fromScale(window.devicePixelRatio(), window.devicePixelRatio()).map(region);
    std::vector<XRectangle> rectangles;
    for (const QRect& rect : native) {
        rectangles.push_back({ static_cast<short>(rect.x()), static_cast<short>(rect.y()),
            static_cast<unsigned short>(rect.width()), static_cast<unsigned short>(rect.height()) });
    }
    // ShapeSet replaces the earlier input shape, so an empty region leaves the window taking no
    // presses at all. Unsorted promises the server nothing about the rectangles' order.
    XShapeCombineRectangles(display, static_cast<Window>(window.winId()), ShapeInput, 0, 0, rectangles.data(),
        static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
    XFlush(display);
}

bool X11Desktop::StartMove(const QWindow& window, const QPoint& pressed)
{
    Display* display = X11Display();
    if (!display)
        return false;
    const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    // Without a window manager that moves windows for us, the caller drags the window itself.
    if (!ManagerSupports(display, moveResize))
        return false;
    constexpr long kMove = 8;
    constexpr long kLeftButton = 1;
    constexpr long kFromApplication = 1;
    // With a ratio of 2, a press at (100, 50) is sent as (200, 100).
    const QPoint native = pressed * window.devicePixelRatio();
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = static_cast<Window>(window.winId());
    message.xclient.message_type = moveResize;
    message.xclient.format = 32;
    message.xclient.data.l[0] = native.x();
    message.xclient.data.l[1] = native.y();
    message.xclient.data.l[2] = kMove;
    message.xclient.data.l[3] = kLeftButton;
    message.xclient.data.l[4] = kFromApplication;
    // The window manager grabs the pointer itself, which the client's implicit grab would refuse.
    XUngrabPointer(display, CurrentTime);
    // The message goes to the root window with these masks because the window manager listens
    // there; it names the window to move in its own field.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
    // True means the request was sent, not that the move has begun.
    return true;
}
