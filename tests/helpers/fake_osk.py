#!/usr/bin/python3
"""A stand-in for a phone's on-screen keyboard on the session bus: sm.puri.OSK0 at
/sm/puri/OSK0 with SetVisible(b) and the property Visible, as squeekboard offers them.
Writes "ready" and then each SetVisible call to the file named by its one argument."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "sm.puri.OSK0"
PATH = "/sm/puri/OSK0"


class Keyboard(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.visible = False
        self.log = log

    def note(self, line):
        with open(self.log, "a", encoding="utf-8") as file:
            file.write(line + "\n")

    @dbus.service.method(NAME, in_signature="b")
    def SetVisible(self, visible):
        self.visible = bool(visible)
        self.note("SetVisible " + ("true" if self.visible else "false"))

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != NAME or name != "Visible":
            raise dbus.exceptions.DBusException(name, name="org.freedesktop.DBus.Error.UnknownProperty")
        return dbus.Boolean(self.visible)

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"Visible": dbus.Boolean(self.visible)} if interface == NAME else {}


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keyboard = Keyboard(bus, sys.argv[1])
    name = dbus.service.BusName(NAME, bus)
    keyboard.note("ready")
    GLib.MainLoop().run()
    del name


if __name__ == "__main__":
    main()
