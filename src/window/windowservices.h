// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <future>
#include <optional>

#include <QString>

#include "core/timeformat.h"
#include "journal/historyrequest.h"
#include "programmes/programmeshelf.h"

class CuePlayer;
class QWidget;
class TZelvanTimer;

// What the main window takes from the platform, handed in so that tests can choose it.
struct WindowServices
{
    // The folder the cue files are played from: the executable's folder in the program.
    QString programFolder;
    // The folder of timer.ini and of the journal: the program's folder too, unless the program is
    // installed, when it is the user's own. Made when first written to if it is missing.
    QString settingsFolder;
    // Not owned; outlives the window.
    CuePlayer* cuePlayer = nullptr;
    // How the caption, the pickers and the time displays write a time.
    TimeFormat timeFormat = TimeFormat::system();
    // The screen's resolution the window is laid out for; empty: the screen's own.
    std::optional<int> pixelsPerInch;
    // Shows the History window asked for over the main window; returns when it is closed. Empty:
    // there is none.
    std::function<void(const HistoryRequest& request, QWidget* parent)> showHistory;
    // The programme the command line asks to be in force, by name; empty: the one the settings
    // name, if any.
    QString programme;
    // The programmes' folders, being read as the window is made; none: read when first needed.
    std::shared_future<ProgrammeShelf> programmeShelf;
    // Connects everything that follows the exercise to the window being made, once its controls
    // are there and before its settings are applied. Empty: nothing follows it.
    std::function<void(TZelvanTimer& window, const WindowServices& services)> connectListeners;
    // The program that speaks to the user's systemd instance: systemctl where empty.
    QString systemctl;
};
