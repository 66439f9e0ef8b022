// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The chest strap is reached through the heart rate module beside the program, loaded only once
// a strap is chosen or looked for: a start-up without one loads no Bluetooth library. The module
// and the program meet in these plain types; what the strap sends is read by the program.
inline constexpr char StrapEntryPoint[] = "zelvanStrapLink";

// What stands between the program and a strap.
enum class StrapProblem {
    None,
    // The system bus is not there, or Bluetooth's service (BlueZ) does not run on it.
    NoBluetoothService,
    NoAdapter,
    AdapterOff,
    // The system's policy does not let this user use Bluetooth.
    NotPermitted,
    // The strap did not connect: out of reach, switched off, or refusing.
    NotConnecting,
    // It connected but offers no heart rate.
    NoHeartRate,
    Failed,
};

enum class StrapLinkState {
    // Not following a strap.
    None,
    Connecting,
    Connected,
    // Connected before, and now lost: it is connected again when it answers.
    Reconnecting,
    // It cannot be reached for `problem`; tried again, for as long as it is followed.
    Waiting,
};

// The longest name Bluetooth lets a device give itself, in bytes.
inline constexpr int LongestStrapName = 248;

struct FoundStrap
{
    QString name;
    // As Bluetooth writes it, "C0:FF:EE:12:34:56".
    QString address;
};

// What the module tells the program, always on the program's own thread.
class StrapEvents
{
public:
    virtual void found(const FoundStrap& strap) = 0;
    virtual void searchEnded(StrapProblem problem) = 0;
    virtual void linkChanged(StrapLinkState state, StrapProblem problem) = 0;
    // A value of the heart rate measurement, as the strap sent it.
    virtual void measured(const QByteArray& value) = 0;

protected:
    ~StrapEvents() = default;
};

// What the program asks of the module. Every call returns at once: Bluetooth is spoken on a
// thread of the module's own, so that a slow or hung Bluetooth service never holds the window.
class StrapLink
{
public:
    virtual ~StrapLink() = default;
    // Looks for straps that offer the standard heart rate, for a while; each is `found`.
    virtual void search() = 0;
    virtual void stopSearch() = 0;
    // Connects to the strap at `address` and keeps it connected, reconnecting when it is lost;
    // an empty address lets go of the one followed.
    virtual void follow(const QString& address) = 0;
};

// The module's entry point: a link that tells `events`, which outlive it.
using StrapEntryFunction = StrapLink* (*)(StrapEvents* events);
