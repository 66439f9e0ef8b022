// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the window, however it is closed.
#include "window/timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>

#include "core/exception.h"
#include "desktop/closesignals.h"
#include "messages/messagebox.h"
#include "settings/settingsfile.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"

void TZelvanTimer::closeEvent(QCloseEvent* event)
{
    // Settings that cannot be written are never lost unless the user says so: the box offers to
    // try again, to close without saving (the file stays as it was), or to keep the window open,
    // and a running exercise with it, as Escape does.
    for (;;) {
        try {
            FormClose(this);
            break;
        } catch (const Exception& e) {
            const auto text = [this](int offset) { return LoadText(languageBase() + offset); };
            // The user may be gone: a close signal while the box waits ends the program.
            const CloseSignals::UserDecides asked;
            const int choice =
                AskChoice(MessageKind::Error, ApplicationTitle, e.messageIn(languageBase()),
                          {text(TextOffset::TryAgain), text(TextOffset::CloseWithoutSaving),
                           text(TextOffset::Cancel)});
            if (choice == 0)
                continue;
            if (choice == 1)
                break;
            event->ignore();
            return;
        }
    }
    // A running exercise ends with the window.
    if (running()) {
        m_exercise->end(ExerciseEnd::Close);
        returnToUsersRad();
    }
    QMainWindow::closeEvent(event);
    // Gone from the screen before the listeners finish what they still have to do: the journal
    // may wait for a slow disk.
    hide();
    emit closed();
    // The program is this window: it ends with it, hidden behind the panel icon or not.
    QCoreApplication::quit();
}

void TZelvanTimer::FormClose(QObject*)
{
    TimerSettings settings;
    // The RAD the user set, not one an exercise has lengthened it to.
    settings.pda = usersRad();
    settings.exhalationTime = ExhalationSeconds;
    settings.totalTime = TimeItem->isChecked();
    settings.cycleTime = SecondsItem->isChecked();
    settings.lights = LightsItem->isChecked();
    settings.indicators = ProgressItem->isChecked();
    settings.sounds = SoundsItem->isChecked();
    settings.panelIcon = PanelIconItem->isChecked();
    settings.beginner = BeginnerItem->isChecked();
    settings.russian = RussianItem->isChecked();
    settings.sessionUnit = int(m_sessionLength.unit);
    settings.sessionAmount = m_sessionLength.amount;
    settings.lengtheningStep = m_lengthening.step;
    settings.lengtheningEveryActs = m_lengthening.everyActs;
    settings.lengtheningTarget = m_lengthening.target;
    settings.keepLengtheningKeys = m_keepLengtheningKeys;
    settings.leadInSeconds = m_leadInSeconds;
    settings.programme = m_programme.toStdString();
    settings.programmeChanged = !m_programme.isEmpty() && m_programmeChanged;
    settings.strapAddress = m_strap.address.toStdString();
    settings.strapName = m_strap.name.toStdString();
    // The user's own settings folder may not be there before the first close.
    QDir().mkpath(m_services.settingsFolder);
    writeSettings(settingsPath(), settings);
}

QList<QKeySequence> TZelvanTimer::QuitKeys()
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : keys;
}
