# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop's notification server, on the session bus (org.freedesktop.Notifications), for the
reminder's checks: every notification it is sent is written to LOG as one line, "summary | body
| actions", and "serving" printed once it owns the name. `--invoke KEY` answers each one by
invoking its action KEY, as a click on Begin does; `--close` closes each at once, as a click on
its cross does; `--silent` owns the name and never answers."""
import argparse
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>"""
PATH = "/org/freedesktop/Notifications"
NAME = "org.freedesktop.Notifications"


def main():
    options = argparse.ArgumentParser()
    options.add_argument("log")
    options.add_argument("--invoke")
    options.add_argument("--close", action="store_true")
    options.add_argument("--silent", action="store_true")
    given = options.parse_args()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    sent = [0]

    def emit(sender, name, args):
        bus.emit_signal(sender, PATH, NAME, name, args)

    def call(connection, sender, path, interface, method, args, invocation):
        if given.silent:
            return
        if method == "Notify":
            _, _, _, summary, body, actions, _, _ = args.unpack()
            with open(given.log, "a", encoding="utf-8") as log:
                log.write(f"{summary} | {body} | {' '.join(actions)}\n")
            sent[0] += 1
            invocation.return_value(GLib.Variant("(u)", (sent[0],)))
            if given.invoke:
                emit(sender, "ActionInvoked", GLib.Variant("(us)", (sent[0], given.invoke)))
                emit(sender, "NotificationClosed", GLib.Variant("(uu)", (sent[0], 2)))
            elif given.close:
                emit(sender, "NotificationClosed", GLib.Variant("(uu)", (sent[0], 2)))
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "zelvan", "1", "1.2")))
        else:
            invocation.return_value(None)

    node = Gio.DBusNodeInfo.new_for_xml(XML)
    bus.register_object(PATH, node.interfaces[0], call, None, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "RequestName", GLib.Variant("(su)", (NAME, 4)), None, 0, -1, None)
    if reply.unpack()[0] != 1:
        sys.exit("FAIL: the notifications' name is taken")
    print("serving", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
