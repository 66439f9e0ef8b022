// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartwiring.h"

#include <QDir>
#include <QLabel>

#include "app/modulefiles.h"
#include "core/moduleloader.h"
#include "exercise/exercise.h"
#include "heart/heartdialog.h"
#include "heart/heartfollower.h"
#include "heart/heartstrap.h"
#include "widgets/belowmapline.h"
#include "window/timer.h"

// Joins the window, the exercise, the strap and the follower by signals; apart from these
// connections nothing is kept here. A strap chosen reaches the follower as a name and the strap as
// an address. What the strap reports goes on to the follower, whose text goes to the label below
// the map. The exercise's signals drive the same follower, and as an exercise ends, the follower's
// record is handed back to it. Strap and follower are both made with the window as their parent.
HeartFollower* connectHeart(TZelvanTimer& window, const WindowServices& services)
{
    // The module's path is worked out now and kept by value, so the function needs nothing of
    // `services` when it is called later.
    auto* strap = new HeartStrap(
        [module = QDir(services.programFolder).filePath(HeartModuleFile)](StrapEvents* events) {
            const auto makeLink = moduleEntry<StrapEntryFunction>(module, StrapEntryPoint);
            return std::unique_ptr<StrapLink>(makeLink(events));
        },
        &window);
    auto* follower = new HeartFollower(&window);
    Exercise* exercise = window.exercise();
    QObject::connect(&window, &TZelvanTimer::languageChanged, follower,
                     &HeartFollower::setLanguage);
    // Called directly, while the strap's own `follow` below is queued: the follower has the name
    // before the link to that strap is asked for.
    QObject::connect(&window, &TZelvanTimer::strapChanged, follower,
                     [follower](const FoundStrap& chosen) { follower->setStrap(chosen.name); });
    // After the window's creation has returned: the module is loaded, and Bluetooth asked, once
    // the window is there.
    QObject::connect(
        &window, &TZelvanTimer::strapChanged, strap,
        [strap](const FoundStrap& chosen) { strap->follow(chosen.address); }, Qt::QueuedConnection);
    // The signal carries no word of a module that failed to load, so that is asked of the strap as
    // each change is passed on.
    QObject::connect(strap, &HeartStrap::stateChanged, follower,
                     [strap, follower](StrapLinkState state, StrapProblem problem) {
                         follower->linkChanged(state, problem, strap->moduleFailure());
                     });
    QObject::connect(strap, &HeartStrap::heartMeasured, follower, &HeartFollower::measured);
    QObject::connect(strap, &HeartStrap::unreadable, follower, &HeartFollower::unreadable);
    QObject::connect(exercise, &Exercise::started, follower, &HeartFollower::started);
    QObject::connect(exercise, &Exercise::stateChanged, follower,
                     [follower](Exercise::State state) {
                         follower->setPaused(state == Exercise::State::Paused);
                     });
    QObject::connect(exercise, &Exercise::secondShown, follower, &HeartFollower::second);
    QObject::connect(exercise, &Exercise::ending, follower,
                     [exercise, follower] { exercise->setHeart(follower->record()); });
    QObject::connect(exercise, &Exercise::ended, follower, &HeartFollower::ended);
    QObject::connect(
        follower, &HeartFollower::textChanged, window.HeartLabel,
        [label = window.HeartLabel](const QString& text) { BelowMapLine::say(label, text); });
    QObject::connect(&window, &TZelvanTimer::heartRateAsked, strap, [&window, strap] {
        const auto chosen = askStrap(*strap, window.strap(), window.languageBase(),
                                     window.pixelsPerInch(), &window);
        // No choice, or the address already followed, leaves the window's strap as it is, even
        // where only the name differs.
        if (chosen && (chosen->address != window.strap().address))
            window.setStrap(*chosen);
    });
    return follower;
}
