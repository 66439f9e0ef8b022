// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a running Zelvan answers on the session bus: its application id as the bus name, the
// object below it, and the interface that drives the exercise (exercise.xml describes it). One
// Zelvan per session owns the name.
#define ZELVAN_CONTROL_NAME "org.example.Zelvan"
inline constexpr char ControlBusName[] = ZELVAN_CONTROL_NAME;
inline constexpr char ControlObjectPath[] = "/org/example/Zelvan";
inline constexpr char ControlInterface[] = ZELVAN_CONTROL_NAME ".Exercise";

// The errors its methods answer with, each with a message that says why.
inline constexpr char ControlErrorBusy[] = ZELVAN_CONTROL_NAME ".Error.Busy";
inline constexpr char ControlErrorRefused[] = ZELVAN_CONTROL_NAME ".Error.Refused";
inline constexpr char ControlErrorClosing[] = ZELVAN_CONTROL_NAME ".Error.Closing";
inline constexpr char ControlErrorNoProgramme[] = ZELVAN_CONTROL_NAME ".Error.NoProgramme";

// What State says.
inline constexpr char StateStopped[] = "stopped";
inline constexpr char StateLeadIn[] = "lead-in";
inline constexpr char StateRunning[] = "running";
inline constexpr char StatePaused[] = "paused";
