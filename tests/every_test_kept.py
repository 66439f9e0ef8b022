# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every test of the suite, as ctest will run it: each has a time limit, none reaches the session
bus of the desktop it is run from (one that wants a bus makes its own), and the test programs
draw offscreen unless the test says otherwise in its own command.
    every_test_kept.py BUILD"""
import json
import os
import subprocess
import sys

PROGRAMS = ("unit_tests", "listener_tests", "window_tests")

listing = json.loads(subprocess.run(["ctest", "--test-dir", sys.argv[1], "--show-only=json-v1"],
                                    check=True, capture_output=True, text=True).stdout)
failures = []
for test in listing["tests"]:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    environment = {}
    for entry in properties.get("ENVIRONMENT", []):
        name, _, value = entry.partition("=")
        environment[name] = value
    name = test["name"]
    if not properties.get("TIMEOUT"):
        failures.append(f"{name}: no time limit")
    if environment.get("DBUS_SESSION_BUS_ADDRESS") != "unix:path=/nonexistent/bus":
        failures.append(f"{name}: the session bus of whoever runs it")
    if os.path.basename(test.get("command", [""])[0]) in PROGRAMS:
        if environment.get("QT_QPA_PLATFORM") != "offscreen":
            failures.append(f"{name}: not offscreen")
        if not environment.get("QTEST_FUNCTION_TIMEOUT"):
            failures.append(f"{name}: a box nobody closes would wait for its limit")
for failure in failures:
    print("FAIL:", failure)
if failures or not listing["tests"]:
    sys.exit(1)
print(f"every test kept from the desktop: {len(listing['tests'])} passed, 0 failed")
