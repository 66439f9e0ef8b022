// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The values kept between runs, as the window applies them at start-up. The defaults are
// what a first start without a settings file gets.
struct TimerSettings
{
    int pda = 10;           // the RAD, in seconds
    int exhalationTime = 7; // the exhalation period, in seconds
    bool totalTime = true;  // the display switches
    bool cycleTime = true;
    bool lights = true;
    bool indicators = true;
    bool sounds = false;
    bool panelIcon = false; // the icon in the desktop's panel
    bool beginner = true;   // Beginner mode, else Experienced
    bool russian = true;    // Russian texts, else English
    // The session length's unit (0 off, 1 minutes, 2 acts) and amount, as stored; SessionLength
    // decides what they mean.
    int sessionUnit = 0;
    int sessionAmount = 0;
    // Lengthening the breath, as stored: seconds a rise adds (0 off), every how many acts, up
    // to which RAD in seconds; Lengthening decides what they mean.
    int lengtheningStep = 0;
    int lengtheningEveryActs = 1;
    int lengtheningTarget = 0;
    // The lengthening's keys are left in the file as they stand: read, one of them held no value
    // a lengthening can take (no number, or out of range), so the lengthening is off, and what
    // the user wrote is not replaced by anything they did not set.
    bool keepLengtheningKeys = false;
    // The seconds Begin counts down before the exercise's first, 0 for none.
    int leadInSeconds = 0;
    // The name of the programme in force, as UTF-8; empty for none, the settings as set by hand.
    std::string programme;
    // Whether its practice was changed by hand since it was chosen: the settings above are the
    // user's, and it goes on from them.
    bool programmeChanged = false;
    // The chest strap chosen for the heart rate: its Bluetooth address ("C0:FF:EE:12:34:56"),
    // empty for none, and its name, as UTF-8.
    std::string strapAddress;
    std::string strapName;

    bool operator==(const TimerSettings&) const = default;
};
