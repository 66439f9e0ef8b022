// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalwiring.h"

#include "exercise/exercise.h"
#include "journal/exerciserecorder.h"
#include "journal/journalfile.h"
#include "window/timer.h"

// Creates the recorder as a child of the window, which therefore deletes it, and routes three
// signals into it: an exercise's end, the request for the journal and the window's closing. The
// language base is asked for through a callback, not fixed here.
ExerciseRecorder* connectJournal(TZelvanTimer& window, const WindowServices& services)
{
    auto* recorder = new ExerciseRecorder(
        journalPathIn(services.settingsFolder), [&window] { return window.languageBase(); },
        &window);
    QObject::connect(window.exercise(), &Exercise::ended, recorder, &ExerciseRecorder::record);
    QObject::connect(&window, &TZelvanTimer::journalWanted, recorder, &ExerciseRecorder::wanted);
    QObject::connect(&window, &TZelvanTimer::closed, recorder, &ExerciseRecorder::closed);
    return recorder;
}
