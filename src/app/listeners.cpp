// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/listeners.h"

#include "control/controlwiring.h"
#include "desktop/desktopwiring.h"
#include "heart/heartfollower.h"
#include "heart/heartwiring.h"
#include "journal/journalwiring.h"
#include "lengthening/lengthener.h"
#include "lengthening/lengtheningwiring.h"
#include "panelicon/paneliconwiring.h"
#include "programmes/programmekeeper.h"
#include "programmes/programmeswiring.h"
#include "reminder/reminderwiring.h"
#include "report/reportwiring.h"
#include "session/sessionkeeper.h"
#include "session/sessionwiring.h"

// Later calls take what earlier ones return, so the order is also one of need: the announcer comes
// before the session and the lengthener, and the programmes before the panel icon and the control.
void connectListeners(TZelvanTimer& window, const WindowServices& services)
{
    // The journal first: it has what an exercise was before any other listener answers its end.
    ExerciseRecorder* recorder = connectJournal(window, services);
    // The returned pointers are dereferenced unchecked here and below, so a connect function that
    // returns one must never return null.
    connectReport(window, *recorder);
    connectDesktop(window);
    PhaseAnnouncer* announcer = connectAnnouncer(window);
    SessionKeeper* session = connectSession(window, services, *announcer);
    Lengthener* lengthener = connectLengthening(window, *announcer);
    ProgrammeKeeper* programmes = connectProgrammes(window, services);
    HeartFollower* heart = connectHeart(window, services);
    // Comes after the four objects it is handed: session, lengthener, heart follower and
    // programmes.
    connectPanelIcon(window, *session, *lengthener, *heart, *programmes);
    connectControl(window, *programmes);
    connectReminder(window, services);
}
