# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The accessibility bus and its registry, started as a desktop session starts them, on the session
# bus in force. Source it, then call accessibilityBus; its launcher's process is added to the
# caller's array `pids`.
accessibilityBus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      > /dev/null 2>&1 && break
    sleep 0.1
  done
}
