// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "exercise/exercise.h"

// An Exercise begun at `rad` seconds an act and stepped as the window steps it, with nothing
// drawn: a RAD asked for the next act is laid out at the boundary, as the window lays out a
// rise, and every second is shown as an inhalation without a cue.
struct BreathedExercise
{
    explicit BreathedExercise(int rad)
    {
        QObject::connect(&exercise, &Exercise::secondShown,
                         [this](const ExerciseSecond& second) { told = second; });
        exercise.durationsSet(rad, 7, Exercise::Change::Program);
        exercise.begin({});
    }

    // One tick: the second told, and whether it ends the exercise.
    ExerciseSecond next()
    {
        const Exercise::Step step = exercise.step();
        if (step.radAtNextAct)
            exercise.durationsSet(*step.radAtNextAct, exercise.periodSeconds(),
                                  Exercise::Change::Program);
        ending = exercise.shown(Lighting::Inhalation, std::nullopt);
        return told;
    }

    Exercise exercise;
    ExerciseSecond told;
    bool ending = false;
};
