// Everything that follows the exercise without being drawn by the window, wired in one place.
#include "app/timer.h"

#include "app/phaseannouncer.h"
#include "desktop/screenawake.h"
#include "journal/exerciserecorder.h"
#include "journal/journalfile.h"

void TZelvanTimer::connectListeners()
{
    auto* recorder = new ExerciseRecorder(
        journalPathIn(m_services.settingsFolder), [this] { return languageBase(); }, this);
    connect(this, &TZelvanTimer::exerciseEnded, recorder, &ExerciseRecorder::record);

    // The user breathes by the window, often for many minutes without touching a key.
    auto* screenAwake = new ScreenAwake(this);
    connect(this, &TZelvanTimer::exerciseStarted, screenAwake, &ScreenAwake::hold);
    connect(this, &TZelvanTimer::exerciseEnded, screenAwake,
            [screenAwake](const ExerciseSummary& exercise) {
                // When the program is about to end, the release is sent before it does.
                screenAwake->release(exercise.end == ExerciseEnd::Close);
            });

    // Each phase named to a screen reader as it begins.
    auto* announcer = new PhaseAnnouncer(m_client);
    connect(this, &TZelvanTimer::phaseChanged, announcer,
            [this, announcer](Lighting phase) { announcer->announce(phaseName(phase)); });
}
