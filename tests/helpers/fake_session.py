#!/usr/bin/python3
"""Stand-ins for a session's idle inhibitor and a phone shell's feedback service on the session
bus. The first argument names the log file, the rest the services to offer: "screensaver"
(org.freedesktop.ScreenSaver: Inhibit(ss) -> u, UnInhibit(u)), "gnome" (org.gnome.SessionManager:
Inhibit(susu) -> u, Uninhibit(u)) and "feedback" (org.sigxcpu.Feedback: TriggerFeedback(ssa{sv}i)
-> u). Writes "ready" once every name is owned, then one line for each call."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class Logged(dbus.service.Object):
    def __init__(self, bus, path, log):
        super().__init__(bus, path)
        self.log = log
        self.cookie = 0

    def note(self, line):
        with open(self.log, "a", encoding="utf-8") as file:
            file.write(line + "\n")

    def next_cookie(self):
        self.cookie += 1
        return dbus.UInt32(self.cookie)


class ScreenSaver(Logged):
    @dbus.service.method("org.freedesktop.ScreenSaver", in_signature="ss", out_signature="u")
    def Inhibit(self, application, reason):
        cookie = self.next_cookie()
        self.note(f"ScreenSaver.Inhibit {application} {reason} -> {cookie}")
        return cookie

    @dbus.service.method("org.freedesktop.ScreenSaver", in_signature="u")
    def UnInhibit(self, cookie):
        self.note(f"ScreenSaver.UnInhibit {cookie}")


class SessionManager(Logged):
    @dbus.service.method("org.gnome.SessionManager", in_signature="susu", out_signature="u")
    def Inhibit(self, application, window, reason, flags):
        cookie = self.next_cookie()
        self.note(f"SessionManager.Inhibit {application} {window} {reason} {flags} -> {cookie}")
        return cookie

    @dbus.service.method("org.gnome.SessionManager", in_signature="u")
    def Uninhibit(self, cookie):
        self.note(f"SessionManager.Uninhibit {cookie}")


class Feedback(Logged):
    @dbus.service.method("org.sigxcpu.Feedback", in_signature="ssa{sv}i", out_signature="u")
    def TriggerFeedback(self, application, event, hints, timeout):
        self.note(f"Feedback.TriggerFeedback {application} {event} {len(hints)} {timeout}")
        return self.next_cookie()


SERVICES = {
    "screensaver": ("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", ScreenSaver),
    "gnome": ("org.gnome.SessionManager", "/org/gnome/SessionManager", SessionManager),
    "feedback": ("org.sigxcpu.Feedback", "/org/sigxcpu/Feedback", Feedback),
}


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    log = sys.argv[1]
    kept = []
    for service in sys.argv[2:]:
        name, path, kind = SERVICES[service]
        kept.append((kind(bus, path, log), dbus.service.BusName(name, bus)))
    with open(log, "a", encoding="utf-8") as file:
        file.write("ready\n")
    GLib.MainLoop().run()
    del kept


if __name__ == "__main__":
    main()
