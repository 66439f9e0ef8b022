# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for BlueZ on a private system bus, for the heart rate's checks: it owns org.bluez
and offers, through ObjectManager, an adapter that finds one chest strap, the strap, its Heart
Rate service, the measurement characteristic that notifies and its client configuration
descriptor, as BlueZ's bus interface does. Qt's Bluetooth module talks to it as to BlueZ.

    bluez.py [--no-adapter] [--off] [--refuse] [--policy] [--address A] [--name N]

with no adapter, the adapter switched off, a strap that refuses every connection, or every call
refused as the system bus's policy refuses a user it keeps from BlueZ.

It prints "serving" once it owns the name, and a line for each thing a client does
("discovering", "connected", "notifying", ...). It is steered on the same bus, at /standin,
interface org.zelvan.StandIn:
    Play(aay values, u everyMs)  send the values in turn, one each everyMs while notifying, the
                                 last again and again
    Send(ay value)               send one value now
    Vanish()                     the strap goes out of reach: the link drops and Connect fails
    Return()                     it is in reach again
    Power(b on)                  the adapter switched on or off
"""
import sys

from gi.repository import Gio, GLib

ADAPTER_PATH = "/org/bluez/hci0"
HEART_SERVICE = "0000180d-0000-1000-8000-00805f9b34fb"
MEASUREMENT = "00002a37-0000-1000-8000-00805f9b34fb"
CLIENT_CONFIGURATION = "00002902-0000-1000-8000-00805f9b34fb"
GATT = "00001801-0000-1000-8000-00805f9b34fb"

INTERFACES_XML = """
<node>
  <interface name="org.freedesktop.DBus.ObjectManager">
    <method name="GetManagedObjects">
      <arg type="a{oa{sa{sv}}}" direction="out"/>
    </method>
    <signal name="InterfacesAdded"><arg type="o"/><arg type="a{sa{sv}}"/></signal>
    <signal name="InterfacesRemoved"><arg type="o"/><arg type="as"/></signal>
  </interface>
  <interface name="org.bluez.Adapter1">
    <method name="StartDiscovery"/>
    <method name="StopDiscovery"/>
    <method name="SetDiscoveryFilter"><arg type="a{sv}" direction="in"/></method>
    <method name="RemoveDevice"><arg type="o" direction="in"/></method>
    <method name="GetDiscoveryFilters"><arg type="as" direction="out"/></method>
    <property name="Address" type="s" access="read"/>
    <property name="Name" type="s" access="read"/>
    <property name="Alias" type="s" access="readwrite"/>
    <property name="Powered" type="b" access="readwrite"/>
    <property name="Discoverable" type="b" access="readwrite"/>
    <property name="Pairable" type="b" access="readwrite"/>
    <property name="Discovering" type="b" access="read"/>
    <property name="UUIDs" type="as" access="read"/>
  </interface>
  <interface name="org.bluez.Device1">
    <method name="Connect"/>
    <method name="Disconnect"/>
    <method name="Pair"/>
    <method name="CancelPairing"/>
    <property name="Address" type="s" access="read"/>
    <property name="AddressType" type="s" access="read"/>
    <property name="Name" type="s" access="read"/>
    <property name="Alias" type="s" access="readwrite"/>
    <property name="Paired" type="b" access="read"/>
    <property name="Trusted" type="b" access="readwrite"/>
    <property name="Blocked" type="b" access="readwrite"/>
    <property name="Connected" type="b" access="read"/>
    <property name="ServicesResolved" type="b" access="read"/>
    <property name="LegacyPairing" type="b" access="read"/>
    <property name="UUIDs" type="as" access="read"/>
    <property name="Adapter" type="o" access="read"/>
    <property name="RSSI" type="n" access="read"/>
  </interface>
  <interface name="org.bluez.GattService1">
    <property name="UUID" type="s" access="read"/>
    <property name="Primary" type="b" access="read"/>
    <property name="Device" type="o" access="read"/>
  </interface>
  <interface name="org.bluez.GattCharacteristic1">
    <method name="ReadValue"><arg type="a{sv}" direction="in"/><arg type="ay" direction="out"/></method>
    <method name="WriteValue"><arg type="ay" direction="in"/><arg type="a{sv}" direction="in"/></method>
    <method name="StartNotify"/>
    <method name="StopNotify"/>
    <property name="UUID" type="s" access="read"/>
    <property name="Service" type="o" access="read"/>
    <property name="Value" type="ay" access="read"/>
    <property name="Notifying" type="b" access="read"/>
    <property name="Flags" type="as" access="read"/>
  </interface>
  <interface name="org.bluez.GattDescriptor1">
    <method name="ReadValue"><arg type="a{sv}" direction="in"/><arg type="ay" direction="out"/></method>
    <method name="WriteValue"><arg type="ay" direction="in"/><arg type="a{sv}" direction="in"/></method>
    <property name="UUID" type="s" access="read"/>
    <property name="Characteristic" type="o" access="read"/>
    <property name="Value" type="ay" access="read"/>
  </interface>
  <interface name="org.zelvan.StandIn">
    <method name="Play"><arg type="aay" direction="in"/><arg type="u" direction="in"/></method>
    <method name="Send"><arg type="ay" direction="in"/></method>
    <method name="Vanish"/>
    <method name="Return"/>
    <method name="Power"><arg type="b" direction="in"/></method>
  </interface>
</node>"""
NODE = Gio.DBusNodeInfo.new_for_xml(INTERFACES_XML)
INTERFACE = {interface.name: interface for interface in NODE.interfaces}


def say(*words):
    print(*words, flush=True)


class StandIn:
    def __init__(self, args):
        self.adapter = "--no-adapter" not in args
        self.powered = "--off" not in args
        self.refuse = "--refuse" in args
        self.policy = "--policy" in args
        self.address = args[args.index("--address") + 1] if "--address" in args else \
            "C0:FF:EE:12:34:56"
        self.name = args[args.index("--name") + 1] if "--name" in args else "Polar H10 1234ABCD"
        self.device = ADAPTER_PATH + "/dev_" + self.address.replace(":", "_")
        self.service = self.device + "/service000c"
        self.measurement = self.service + "/char000d"
        self.descriptor = self.measurement + "/desc000f"
        self.gatt = self.device + "/service0001"
        self.in_reach = True
        self.found = False
        self.discovering = False
        self.connected = False
        self.notifying = False
        self.value = b""
        self.values = []
        self.player = None
        self.registrations = {}
        self.bus = Gio.bus_get_sync(Gio.BusType.SYSTEM, None)
        self.export("/", "org.freedesktop.DBus.ObjectManager")
        self.export("/standin", "org.zelvan.StandIn")
        if self.adapter:
            self.export(ADAPTER_PATH, "org.bluez.Adapter1")
        reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus", "RequestName",
                                   GLib.Variant("(su)", ("org.bluez", 4)), None, 0, -1, None)
        if reply.unpack()[0] != 1:
            raise SystemExit("FAIL: org.bluez is taken")

    def export(self, path, interface):
        self.registrations.setdefault(path, []).append(self.bus.register_object(
            path, INTERFACE[interface], self.call, self.get, self.set))

    def unexport(self, path):
        for registration in self.registrations.pop(path, []):
            self.bus.unregister_object(registration)

    # What each object holds, as GetManagedObjects and InterfacesAdded tell it.
    def properties(self, path):
        if path == ADAPTER_PATH:
            return {"org.bluez.Adapter1": {
                "Address": GLib.Variant("s", "00:1A:7D:DA:71:13"),
                "Name": GLib.Variant("s", "standin"), "Alias": GLib.Variant("s", "standin"),
                "Powered": GLib.Variant("b", self.powered),
                "Discoverable": GLib.Variant("b", False), "Pairable": GLib.Variant("b", True),
                "Discovering": GLib.Variant("b", self.discovering),
                "UUIDs": GLib.Variant("as", [])}}
        if path == self.device:
            return {"org.bluez.Device1": {
                "Address": GLib.Variant("s", self.address),
                "AddressType": GLib.Variant("s", "random"),
                "Name": GLib.Variant("s", self.name), "Alias": GLib.Variant("s", self.name),
                "Paired": GLib.Variant("b", False), "Trusted": GLib.Variant("b", False),
                "Blocked": GLib.Variant("b", False),
                "Connected": GLib.Variant("b", self.connected),
                "ServicesResolved": GLib.Variant("b", self.connected),
                "LegacyPairing": GLib.Variant("b", False),
                "UUIDs": GLib.Variant("as", [GATT, HEART_SERVICE]),
                "Adapter": GLib.Variant("o", ADAPTER_PATH), "RSSI": GLib.Variant("n", -60)}}
        if path == self.gatt:
            return {"org.bluez.GattService1": {
                "UUID": GLib.Variant("s", GATT), "Primary": GLib.Variant("b", True),
                "Device": GLib.Variant("o", self.device)}}
        if path == self.service:
            return {"org.bluez.GattService1": {
                "UUID": GLib.Variant("s", HEART_SERVICE), "Primary": GLib.Variant("b", True),
                "Device": GLib.Variant("o", self.device)}}
        if path == self.measurement:
            return {"org.bluez.GattCharacteristic1": {
                "UUID": GLib.Variant("s", MEASUREMENT),
                "Service": GLib.Variant("o", self.service),
                "Value": GLib.Variant("ay", self.value),
                "Notifying": GLib.Variant("b", self.notifying),
                "Flags": GLib.Variant("as", ["notify"])}}
        if path == self.descriptor:
            return {"org.bluez.GattDescriptor1": {
                "UUID": GLib.Variant("s", CLIENT_CONFIGURATION),
                "Characteristic": GLib.Variant("o", self.measurement),
                "Value": GLib.Variant("ay", b"\x01\x00" if self.notifying else b"\x00\x00")}}
        return {}

    def objects(self):
        paths = []
        if self.adapter:
            paths.append(ADAPTER_PATH)
        if self.found:
            paths.append(self.device)
        if self.connected:
            paths += [self.gatt, self.service, self.measurement, self.descriptor]
        return {path: self.properties(path) for path in paths}

    def changed(self, path, interface, values):
        self.bus.emit_signal(None, path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                             GLib.Variant("(sa{sv}as)", (interface, values, [])))

    def manager(self, signal, path, value):
        self.bus.emit_signal(None, "/", "org.freedesktop.DBus.ObjectManager", signal, value)

    def add(self, path):
        interfaces = self.properties(path)
        for interface in interfaces:
            self.export(path, interface)
        self.manager("InterfacesAdded", path,
                     GLib.Variant("(oa{sa{sv}})", (path, interfaces)))

    def remove(self, path):
        interfaces = list(self.properties(path))
        self.unexport(path)
        self.manager("InterfacesRemoved", path, GLib.Variant("(oas)", (path, interfaces)))

    def get(self, bus, sender, path, interface, name):
        return self.properties(path).get(interface, {}).get(name)

    def set(self, bus, sender, path, interface, name, value):
        if interface == "org.bluez.Adapter1" and name == "Powered":
            self.power(value.unpack())
        return True

    def call(self, bus, sender, path, interface, method, args, invocation):
        # As the system bus refuses a user its policy keeps from BlueZ: every call but ours.
        if self.policy and interface != "org.zelvan.StandIn":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.AccessDenied",
                                         "Rejected send message")
            return
        handler = getattr(self, "on_" + method, None)
        try:
            result = handler(path, *args.unpack()) if handler else None
        except DBusError as error:
            invocation.return_dbus_error(error.name, error.message)
            return
        invocation.return_value(result)

    # ObjectManager
    def on_GetManagedObjects(self, path):
        return GLib.Variant("(a{oa{sa{sv}}})", (self.objects(),))

    # Adapter1
    def on_StartDiscovery(self, path):
        if not self.powered:
            raise DBusError("org.bluez.Error.NotReady", "Resource Not Ready")
        self.discovering = True
        say("discovering")
        self.changed(ADAPTER_PATH, "org.bluez.Adapter1", {"Discovering": GLib.Variant("b", True)})
        if not self.found and self.in_reach:
            GLib.timeout_add(200, self.appear)

    def appear(self):
        if self.discovering and not self.found:
            self.found = True
            self.add(self.device)
            say("found")
        return False

    def on_StopDiscovery(self, path):
        self.discovering = False
        self.changed(ADAPTER_PATH, "org.bluez.Adapter1", {"Discovering": GLib.Variant("b", False)})

    def on_GetDiscoveryFilters(self, path):
        return GLib.Variant("(as)", (["UUIDs", "RSSI", "Transport", "DuplicateData"],))

    def on_RemoveDevice(self, path, device):
        if device == self.device and self.found:
            self.drop()
            self.found = False
            self.remove(self.device)

    # Device1
    def on_Connect(self, path):
        if self.refuse:
            say("refused")
            raise DBusError("org.bluez.Error.Failed", "Software caused connection abort")
        if not self.in_reach or not self.powered:
            say("not in reach")
            raise DBusError("org.bluez.Error.Failed", "le-connection-abort-by-local")
        if not self.connected:
            self.connected = True
            for object_path in (self.gatt, self.service, self.measurement, self.descriptor):
                self.add(object_path)
            self.changed(self.device, "org.bluez.Device1", {
                "Connected": GLib.Variant("b", True),
                "ServicesResolved": GLib.Variant("b", True)})
            say("connected")

    def on_Disconnect(self, path):
        self.drop()

    def drop(self):
        if not self.connected:
            return
        self.notifying = False
        self.connected = False
        self.changed(self.device, "org.bluez.Device1", {
            "ServicesResolved": GLib.Variant("b", False), "Connected": GLib.Variant("b", False)})
        for object_path in (self.descriptor, self.measurement, self.service, self.gatt):
            self.remove(object_path)
        say("disconnected")

    # GattCharacteristic1 and GattDescriptor1
    def on_ReadValue(self, path, options):
        value = self.properties(path).get(
            "org.bluez.GattDescriptor1" if path == self.descriptor else
            "org.bluez.GattCharacteristic1", {}).get("Value")
        if value is None:
            raise DBusError("org.bluez.Error.NotPermitted", "Read not permitted")
        return GLib.Variant("(ay)", (value.unpack(),))

    def on_WriteValue(self, path, value, options):
        if path == self.descriptor:
            self.on_StartNotify(path) if bytes(value[:1]) == b"\x01" else self.on_StopNotify(path)

    def on_StartNotify(self, path):
        if not self.notifying:
            self.notifying = True
            self.changed(self.measurement, "org.bluez.GattCharacteristic1",
                         {"Notifying": GLib.Variant("b", True)})
            say("notifying")

    def on_StopNotify(self, path):
        if self.notifying:
            self.notifying = False
            self.changed(self.measurement, "org.bluez.GattCharacteristic1",
                         {"Notifying": GLib.Variant("b", False)})
            say("not notifying")

    # What the checks steer
    def on_Play(self, path, values, every):
        self.values = [bytes(value) for value in values]
        if self.player:
            GLib.source_remove(self.player)
        self.player = GLib.timeout_add(every, self.next_value) if self.values else None

    def next_value(self):
        if self.notifying:
            self.on_Send(None, self.values[0] if len(self.values) == 1 else self.values.pop(0))
        return True

    def on_Send(self, path, value):
        self.value = bytes(value)
        if self.notifying:
            self.changed(self.measurement, "org.bluez.GattCharacteristic1",
                         {"Value": GLib.Variant("ay", self.value)})
            say("sent", self.value.hex())

    def on_Vanish(self, path):
        self.in_reach = False
        self.drop()
        say("vanished")

    def on_Return(self, path):
        self.in_reach = True
        say("returned")

    def on_Power(self, path, on):
        self.power(on)

    def power(self, on):
        if on == self.powered:
            return
        self.powered = on
        if not on:
            self.drop()
            self.discovering = False
        self.changed(ADAPTER_PATH, "org.bluez.Adapter1", {
            "Powered": GLib.Variant("b", on), "Discovering": GLib.Variant("b", self.discovering)})
        say("powered" if on else "powered off")


class DBusError(Exception):
    def __init__(self, name, message):
        super().__init__(message)
        self.name = name
        self.message = message


if __name__ == "__main__":
    StandIn(sys.argv[1:])
    say("serving")
    GLib.MainLoop().run()
