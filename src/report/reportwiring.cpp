// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportwiring.h"

#include <QAction>
#include <QLabel>

#include "exercise/exercise.h"
#include "journal/exerciserecorder.h"
#include "report/exercisereport.h"
#include "report/notedialog.h"
#include "widgets/belowmapline.h"
#include "window/timer.h"

// Joins the exercise's signals to two listeners: a report, whose text goes to the label below the
// map, and the recorder, which is told of each start. The recorder in turn enables the note's menu
// item, and choosing that item asks for the text and gives it back to the recorder.
void connectReport(TZelvanTimer& window, ExerciseRecorder& recorder)
{
    auto* report = new ExerciseReport(&window);
    Exercise* exercise = window.exercise();
    report->setGoOnKey(TZelvanTimer::PauseShortcut.toString(QKeySequence::NativeText));
    // The report says nothing while its language base is 0, so it needs a languageChanged after
    // this connection.
    QObject::connect(&window, &TZelvanTimer::languageChanged, report, &ExerciseReport::setLanguage);
    QObject::connect(exercise, &Exercise::stateChanged, report, &ExerciseReport::stateChanged);
    QObject::connect(exercise, &Exercise::ended, report, &ExerciseReport::ended);
    // The label is the context, so the connection ends with it.
    QObject::connect(
        report, &ExerciseReport::textChanged, window.ReportLabel,
        [label = window.ReportLabel](const QString& text) { BelowMapLine::say(label, text); });

    QObject::connect(exercise, &Exercise::started, &recorder, &ExerciseRecorder::started);
    QObject::connect(&recorder, &ExerciseRecorder::noteableChanged, window.NoteItem,
                     &QAction::setEnabled);
    // The recorder is the context: the lambda holds a reference to it and must not run once it is
    // gone.
    QObject::connect(window.NoteItem, &QAction::triggered, &recorder, [&window, &recorder] {
        const std::optional<JournalEntry>& last = recorder.noteable();
        if (!last)
            return;
        const std::optional<QString> note = askNote(last->start, last->note, window.languageBase(),
                                                    window.pixelsPerInch(), &window);
        // A Begin from the panel while the dialog waited took the exercise's place.
        if (note && recorder.noteable() && recorder.noteable()->start == last->start)
            recorder.note(*note);
    });
}
