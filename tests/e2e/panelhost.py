# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop panel's side of the StatusNotifierItem protocol, on the session bus: a watcher that
says a host is there, takes the items that register, and reads their icon and tooltip whenever
they say these changed, as a panel does. Imported by the panel icon checks; run by itself
(`panelhost.py`) it serves the benchmark until it is killed, printing "serving" once it is.
`panelhost.py hang` owns the watcher's name and never answers anything, as a hung panel or a
desktop shell stuck at login; `panelhost.py late SECONDS` answers every call that much late."""
import sys
import time

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""


class PanelHost:
    def __init__(self, late=0):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        if late:
            # Every message that comes in waits so long on the bus's own thread, before the
            # watcher sees it: so does the answer.
            def wait(connection, message, incoming):
                if incoming and message.get_message_type() == Gio.DBusMessageType.METHOD_CALL:
                    time.sleep(late)
                return message
            self.bus.add_filter(wait)
        self.items = []
        self.reads = 0
        # The item's signals, in the order they came.
        self.signals = []
        node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
        self.bus.register_object("/StatusNotifierWatcher", node.interfaces[0], self._call,
                                 self._property, None)
        reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "RequestName",
                                   GLib.Variant("(su)", (WATCHER, 4)), None, 0, -1, None)
        if reply.unpack()[0] != 1:
            raise SystemExit("FAIL: the watcher's name is taken")
        for signal in ("NewIcon", "NewToolTip"):
            self.bus.signal_subscribe(None, ITEM, signal, "/StatusNotifierItem", None, 0,
                                      self._changed, signal)

    def _call(self, bus, sender, path, interface, method, args, invocation):
        if method == "RegisterStatusNotifierItem":
            service = args.unpack()[0]
            # An item names its bus name, or only its path on the caller's connection.
            if service.startswith("/"):
                service = sender
            self.items.append(service)
            print("registered", service, flush=True)
            bus.emit_signal(None, path, WATCHER, "StatusNotifierItemRegistered",
                            GLib.Variant("(s)", (service,)))
        invocation.return_value(None)

    def _property(self, bus, sender, path, interface, name):
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", self.items),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}[name]

    def _changed(self, bus, sender, path, interface, signal, args, which):
        self.signals.append(which)
        # What a panel does on each change: reads what changed.
        if self.items:
            self.get("IconPixmap" if which == "NewIcon" else "ToolTip")
            self.reads += 1

    def run_for(self, seconds, until=lambda: False):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end and not until():
            context.iteration(False)
            time.sleep(0.005)
        return until()

    def get(self, name, interface=ITEM):
        reply = self.bus.call_sync(self.items[-1], "/StatusNotifierItem",
                                   "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", (interface, name)), None, 0, 5000, None)
        return reply.unpack()[0]

    def call(self, path, interface, method, args):
        return self.bus.call_sync(self.items[-1], path, interface, method, args, None, 0, 5000,
                                  None).unpack()

    def activate(self):
        self.call("/StatusNotifierItem", ITEM, "Activate", GLib.Variant("(ii)", (0, 0)))

    def menu(self):
        """The item's menu as a panel shows it: its visible entries' labels (mnemonics marked by
        '_') by id."""
        path = self.get("Menu")
        _, (_, _, children) = self.call(path, MENU, "GetLayout",
                                        GLib.Variant("(iias)", (0, -1, [])))
        return {child[0]: child[1].get("label", "") for child in children
                if child[1].get("visible", True)}

    def menu_shown(self, shown):
        """What a panel tells as it opens the item's menu, or closes it: it asks first whether
        the menu changes as it is about to show."""
        if shown:
            self.call(self.get("Menu"), MENU, "AboutToShow", GLib.Variant("(i)", (0,)))
        self.call(self.get("Menu"), MENU, "Event",
                  GLib.Variant("(isvu)", (0, "opened" if shown else "closed",
                                          GLib.Variant("s", ""), 0)))
        # What the item sent before it was told is taken in first.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def click(self, label):
        path = self.get("Menu")
        ids = [i for i, text in self.menu().items() if text.replace("_", "") == label]
        if not ids:
            raise SystemExit(f"FAIL: no menu entry {label!r} in {self.menu()}")
        self.call(path, MENU, "Event",
                  GLib.Variant("(isvu)", (ids[0], "clicked", GLib.Variant("s", ""), 0)))


if __name__ == "__main__":
    mode = sys.argv[1] if len(sys.argv) > 1 else "serve"
    host = PanelHost(late=float(sys.argv[2]) if mode == "late" else 0)
    print("serving", flush=True)
    if mode == "hang":
        # The name is held, and nothing that comes in is ever dispatched.
        while True:
            time.sleep(3600)
    GLib.MainLoop().run()
