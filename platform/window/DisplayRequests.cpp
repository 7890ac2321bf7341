/*
 * Flushes Xlib's output buffer on Qt's own X connection; XFlush sends the requests without waiting
 * for the server to process them.
 */
#include "platform/window/DisplayRequests.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

void SendRequestsToDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display* display = x11 ? x11->display() : nullptr)
        XFlush(display);
}
