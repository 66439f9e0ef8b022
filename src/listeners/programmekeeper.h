// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "core/timeformat.h"
#include "listeners/belowmaptext.h"
#include "modes/exercise.h"
#include "programmes/programme.h"
#include "programmes/programmelist.h"
#include "programmes/programmeshelf.h"
#include "programmes/startrad.h"

// Keeps the programmes and the one in force: asks for a programme's practice to be set when it
// is chosen, and for the RAD its next exercise begins at once one of it has ended; saves, renames
// and deletes the user's own; says on the line below the map which programme is in force and,
// for one that begins where it ended, at which RAD. It reads the programmes folders once at
// start-up, and again whenever a programme is chosen or a menu of them is about to show, so that
// what another instance did is seen.
// It takes plain values in and tells what it wants through signals.
class ProgrammeKeeper : public BelowMapText
{
    Q_OBJECT

public:
    struct Folders
    {
        QString shipped;
        QString user;
        // The journal, the record of where each programme ended, and the file that keeps that
        // where it is cheap to read.
        QString journal;
        QString ends;
    };
    ProgrammeKeeper(Folders folders, TimeFormat format, QObject* parent = nullptr);

    void setLanguage(int base);
    // Reads the folders again, and tells the list: what a menu of programmes asks as it opens.
    // Until then, or a programme is chosen, no list is told.
    void refresh();
    const ProgrammeList& list() const { return m_list; }
    const ProgrammeShelf& shelf() const { return m_shelf; }

    // Chooses the programme of `name`: its practice is asked for, at the RAD it begins at. False,
    // with none in force, when there is none of that name (any more); `quiet`: without a box.
    bool choose(const QString& name, bool quiet = false);
    // None: the settings stay as they are, the user's own.
    void chooseNone();
    // The user changed one of a practice's settings by hand.
    void setByHand();
    void started();
    void ended(const ExerciseSummary& exercise);

    // Saves `practice` under `name`, beginning as `start` and `stepBackSeconds` say, and puts it
    // in force; a programme of the user's of that name is replaced. False, told, when it cannot be
    // written.
    bool save(const QString& name, ProgrammeStart start, int stepBackSeconds,
              const Practice& practice);
    // The programme in force, the user's own, renamed or deleted; false, told, where it cannot be.
    bool rename(const QString& newName);
    bool remove();

    // The programme in force, as last read.
    const Programme* inForce() const;

signals:
    // The programme in force changed, by name; empty for none.
    void inForceChanged(const QString& name);
    // The practice of the programme chosen, to be set as if by hand, at the RAD it begins at.
    void practiceRequested(const Practice& practice);
    // The next exercise of the programme in force begins at this RAD.
    void startRadChanged(int radSeconds);
    void listChanged(const ProgrammeList& list);
    // What went wrong, in the interface language, for a box.
    void told(const QString& message);

private:
    void readShelf();
    int startRad(const Programme& programme);
    const ProgrammeEnds& ends();
    // Reads the file of where each programme ended afresh, changes it and writes it back.
    void changeEnds(const std::function<void(ProgrammeEnds&)>& change);
    void writeEnds();
    void setInForce(const QString& name);
    void tellList();
    void refreshText();
    QString brokenText(const BrokenProgrammeFile& file) const;

    Folders m_folders;
    TimeFormat m_format;
    int m_languageBase = 0;
    ProgrammeShelf m_shelf;
    bool m_shelfRead = false;
    // Read when first needed: from its file, or from the journal where that is missing.
    std::optional<ProgrammeEnds> m_ends;
    QString m_inForce;
    // What the line says while none is in force: that the one chosen before is gone.
    QString m_notice;
    bool m_running = false;
    ProgrammeList m_list;
};
