// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmeswiring.h"

#include <QDir>
#include <QLabel>

#include "exercise/exercise.h"
#include "journal/journalfile.h"
#include "messages/messagebox.h"
#include "programmes/programmedialog.h"
#include "programmes/programmekeeper.h"
#include "programmes/programmeshelf.h"
#include "programmes/programmesmenu.h"
#include "programmes/startrad.h"
#include "texts/texttable.h"
#include "widgets/belowmapline.h"
#include "window/timer.h"

namespace {

// Each acts on the programme in force when it was asked, as it was then: the shelf may be read
// again while the dialog or the box waits, and another programme begun from the panel.

void saveAsAsked(TZelvanTimer& window, ProgrammeKeeper& keeper)
{
    // The practice is read from the window after the dialog has been answered, not when it opened.
    // Without an answer nothing is saved.
    if (const auto answer =
            askNewProgramme(keeper.shelf(), window.languageBase(), window.pixelsPerInch(), &window))
        keeper.save(answer->name, answer->start, answer->stepBackSeconds, window.practice());
}

void renameAsked(TZelvanTimer& window, ProgrammeKeeper& keeper)
{
    const Programme* inForce = keeper.inForce();
    if (!inForce)
        return;
    // A copy, because the pointer may lead into a shelf that is replaced while the dialog runs.
    // The programme renamed is therefore the one asked about, even if another is in force by the
    // time the name is given.
    const Programme programme = *inForce;
    if (const auto name = askProgrammeName(keeper.shelf(), programme.name, window.languageBase(),
                                           window.pixelsPerInch(), &window))
        keeper.rename(programme, *name);
}

void deleteAsked(TZelvanTimer& window, ProgrammeKeeper& keeper)
{
    const Programme* inForce = keeper.inForce();
    if (!inForce)
        return;
    const Programme programme = *inForce;
    // Read once, so that the question, the programme's shown name and both buttons are in one
    // language.
    const int base = window.languageBase();
    const QString question =
        LoadText(base + TextOffset::DeleteProgrammeAsk).arg(programme.shownName(base));
    // The result is compared with the place of the button in the list: 0 is OK, and any other
    // result leaves the programme alone.
    if (AskChoice(MessageKind::Warning, ApplicationTitle, question,
                  {LoadText(base + TextOffset::SessionOK), LoadText(base + TextOffset::Cancel)}) ==
        0)
        keeper.remove(programme);
}

} // namespace

// Joins the window, the keeper and the menu by signals, so that none of the three needs to call
// the others directly. The window and its exercise tell the keeper of the language, a named
// programme, changes by hand, and starts and ends; the keeper sends back the programme in force,
// the practice, the RAD and the texts. The menu sends choices to the keeper and gets lists from
// it. The window's exercise, label and menu must exist before this is called, since they are
// connected here.
ProgrammeKeeper* connectProgrammes(TZelvanTimer& window, const WindowServices& services)
{
    const QDir settings(services.settingsFolder);
    // Only the shipped programmes come from the program's folder. The user's programmes, the
    // journal and the file of ends all go with the settings folder, so another settings folder
    // brings its own set of each.
    auto* keeper = new ProgrammeKeeper({.shipped = shippedProgrammesFolder(services.programFolder),
                                        .user = userProgrammesFolder(services.settingsFolder),
                                        .journal = journalPathIn(services.settingsFolder),
                                        .ends = settings.filePath(ProgrammeEndsFileName)},
                                       &window);
    // Handed over before the connections below are made: what the keeper emits while it takes the
    // shelf does not reach the window or the menu through them.
    if (services.programmeShelf.valid())
        keeper->takeShelfReadAtStart(services.programmeShelf);
    QObject::connect(&window, &TZelvanTimer::languageChanged, keeper,
                     &ProgrammeKeeper::setLanguage);
    // For a programme changed by hand, the practice the window holds at that moment goes along
    // with the name; otherwise the keeper gets the name alone and chooses it.
    QObject::connect(&window, &TZelvanTimer::programmeNamed, keeper,
                     [&window, keeper](const QString& name, bool changed) {
                         if (changed)
                             keeper->resumeChanged(name, window.practice());
                         else
                             keeper->choose(name, true);
                     });
    QObject::connect(&window, &TZelvanTimer::practiceSetByHand, keeper,
                     &ProgrammeKeeper::setByHand);
    QObject::connect(window.exercise(), &Exercise::started, keeper, &ProgrammeKeeper::started);
    QObject::connect(window.exercise(), &Exercise::ended, keeper, &ProgrammeKeeper::ended);
    QObject::connect(keeper, &ProgrammeKeeper::inForceChanged, &window,
                     &TZelvanTimer::setProgrammeInForce);
    QObject::connect(keeper, &ProgrammeKeeper::practiceRequested, &window,
                     &TZelvanTimer::applyPractice);
    QObject::connect(keeper, &ProgrammeKeeper::startRadChanged, &window,
                     &TZelvanTimer::setProgrammeRad);
    // The label is the receiver as well as what the lambda holds, so the connection ends with the
    // label and no text is written to one already destroyed.
    QObject::connect(
        keeper, &ProgrammeKeeper::textChanged, window.ProgrammeLabel,
        [label = window.ProgrammeLabel](const QString& text) { BelowMapLine::say(label, text); });
    QObject::connect(keeper, &ProgrammeKeeper::told, &window,
                     [](const QString& message) { ShowMessage(MessageKind::Error, message); });

    ProgrammesMenu* menu = window.ProgrammesItem;
    QObject::connect(keeper, &ProgrammeKeeper::listChanged, menu, &ProgrammesMenu::setList);
    // What another instance saved or deleted shows as soon as anyone looks.
    QObject::connect(menu, &QMenu::aboutToShow, keeper, &ProgrammeKeeper::refresh);
    // This runs inside the menu's emit. As soon as it returns, the menu sets its check marks again
    // by the last list it was given, whether or not the choice was taken.
    QObject::connect(menu, &ProgrammesMenu::chosen, keeper, [keeper](const QString& name) {
        if (name.isEmpty())
            keeper->chooseNone();
        else
            keeper->choose(name);
    });
    // No dialog comes between finding the programme in force and saving it, so the pointer is used
    // at once, without the copy that renameAsked() and deleteAsked() make.
    QObject::connect(menu, &ProgrammesMenu::saveRequested, &window, [&window, keeper] {
        if (const Programme* inForce = keeper->inForce())
            keeper->saveChanges(*inForce, window.practice());
    });
    QObject::connect(menu, &ProgrammesMenu::saveAsRequested, &window,
                     [&window, keeper] { saveAsAsked(window, *keeper); });
    QObject::connect(menu, &ProgrammesMenu::renameRequested, &window,
                     [&window, keeper] { renameAsked(window, *keeper); });
    QObject::connect(menu, &ProgrammesMenu::deleteRequested, &window,
                     [&window, keeper] { deleteAsked(window, *keeper); });
    return keeper;
}
