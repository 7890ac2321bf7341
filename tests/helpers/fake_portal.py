#!/usr/bin/python3
"""A stand-in for the XDG desktop portal's settings on the session bus: org.freedesktop.portal.Desktop
at /org/freedesktop/portal/desktop, org.freedesktop.portal.Settings with ReadOne(ss) -> v and the
older Read(ss) -> v (a variant in a variant), answering org.freedesktop.appearance color-scheme.
A control object under org.example.PortalControl (/control) takes Set(u), which changes the answer
and sends SettingChanged, Leave() and Return(), which give the portal's name up and take it back,
and OldOnly(b), which makes ReadOne unknown as on portals before it. Prints "ready" when both
names are owned. The first argument, if any, is the value it answers at first (else 0)."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
SETTINGS = "org.freedesktop.portal.Settings"
NAMESPACE = "org.freedesktop.appearance"
KEY = "color-scheme"


class Settings(dbus.service.Object):
    def __init__(self, bus, value):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.value = value
        self.old_only = False

    def check(self, namespace, key):
        if (namespace, key) != (NAMESPACE, KEY):
            raise dbus.exceptions.DBusException("no such setting", name="org.freedesktop.portal.Error.NotFound")

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        if self.old_only:
            raise dbus.exceptions.DBusException("no ReadOne", name="org.freedesktop.DBus.Error.UnknownMethod")
        self.check(namespace, key)
        return dbus.UInt32(self.value)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        self.check(namespace, key)
        return dbus.UInt32(self.value, variant_level=2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass


class Control(dbus.service.Object):
    def __init__(self, bus, settings):
        super().__init__(bus, "/control")
        self.bus = bus
        self.settings = settings
        self.name = dbus.service.BusName(PORTAL, bus)

    @dbus.service.method("org.example.PortalControl", in_signature="u")
    def Set(self, value):
        self.settings.value = value
        self.settings.SettingChanged(NAMESPACE, KEY, dbus.UInt32(value))

    @dbus.service.method("org.example.PortalControl")
    def Leave(self):
        self.bus.release_name(PORTAL)
        self.name = None

    @dbus.service.method("org.example.PortalControl")
    def Return(self):
        self.name = dbus.service.BusName(PORTAL, self.bus)

    @dbus.service.method("org.example.PortalControl", in_signature="b")
    def OldOnly(self, old_only):
        self.settings.old_only = bool(old_only)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, dbus.UInt32(int(sys.argv[1]) if len(sys.argv) > 1 else 0))
    control = Control(bus, settings)
    name = dbus.service.BusName("org.example.PortalControl", bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del control, name


if __name__ == "__main__":
    sys.exit(main())
