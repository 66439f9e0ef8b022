# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Xfce's panel holding its system tray alone, along the top of the screen, on a session bus of its
# own: for the real-panel check and the benchmarks. Source it.

# Writes the panel's settings into FOLDER, and makes the home and runtime folders its session uses.
xfcePanelFolder() { # FOLDER
  mkdir -p "$1/config/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -m 700 "$1/runtime" "$1/home"
  cat > "$1/config/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
}

# Runs COMMAND on a session bus of its own, in FOLDER's session. The panel's settings daemon is
# started by the bus and takes its folders from the bus's environment: they are set before it is.
xfcePanelSession() { # FOLDER COMMAND...
  local folder=$1
  shift
  HOME=$folder/home XDG_CONFIG_HOME=$folder/config XDG_CACHE_HOME=$folder/home/cache \
    XDG_DATA_HOME=$folder/home/data XDG_RUNTIME_DIR=$folder/runtime dbus-run-session -- "$@"
}

# Whether the panel's tray has taken the bus, as the watcher the items register with.
xfcePanelWatching() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher 2>/dev/null |
    grep -q true
}

# Starts the panel on this session's bus and X server, logging into LOG, and sets PANEL to its
# process; its tray takes the bus a little later (xfcePanelWatching).
startXfcePanel() { # LOG
  xfce4-panel --disable-wm-check > "$1" 2>&1 &
  PANEL=$!
}

# The items registered with the panel's watcher, Xfce's or any other, as the bus gives the list: "(<[':1.5/StatusNotifierItem']>,)",
# or "(<@as []>,)" while there are none.
watchedItems() {
  gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
    RegisteredStatusNotifierItems 2>/dev/null
}
itemRegistered() { watchedItems | grep -q "\['"; }
