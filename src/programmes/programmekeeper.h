// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QTimer>

#include "core/exception.h"
#include "exercise/values.h"
#include "journal/journalentry.h"
#include "programmes/endsfile.h"
#include "programmes/programme.h"
#include "programmes/programmelist.h"
#include "programmes/programmeshelf.h"
#include "widgets/belowmaptext.h"

class QFileSystemWatcher;

// Keeps the programmes and the one in force: asks for a programme's practice to be set when it
// is chosen, and for the RAD its next exercise begins at once one of it has ended; saves, renames
// and deletes the user's own; says on the line below the map which programme is in force and,
// for one that begins where it ended, at which RAD, always the one it asked for. It reads the
// programmes folders once somebody needs them, and again whenever a programme is chosen, a menu
// of them is about to show, or the user's folder changes, so that what another instance did is
// seen. What the practice is breathed by is chosen while stopped: a choice made in a menu opened
// before an exercise began is not taken.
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
    explicit ProgrammeKeeper(Folders folders, QObject* parent = nullptr);
    ~ProgrammeKeeper() override;

    // The folders as read beside the window's making: what a choice made as the program starts
    // takes, rather than reading them again a moment later. Afterwards they are read afresh.
    void takeShelfReadAtStart(std::shared_future<ProgrammeShelf> shelf);
    void setLanguage(int base);
    // Reads the folders again, and tells the list: what a menu of programmes asks as it opens.
    // Until then, or a programme is chosen, no list is told.
    void refresh();
    const ProgrammeList& list() const { return m_list; }
    const ProgrammeShelf& shelf() const { return m_shelf; }

    // Chooses the programme of `name`: its practice is asked for, at the RAD it begins at. False,
    // with none in force, when there is none of that name (any more); `quiet`: without a box.
    // False, and nothing changes, while an exercise runs.
    bool choose(const QString& name, bool quiet = false);
    // The programme of `name` in force again as the settings left it, changed by hand: its practice
    // is the window's, `practice`, which is not asked for. As choose's otherwise.
    bool resumeChanged(const QString& name, const Practice& practice);
    // None: the settings stay as they are, the user's own. Nothing while an exercise runs.
    void chooseNone();
    // The user changed one of a practice's settings by hand, to `practice`: the programme in force
    // stays so, marked as changed, and its next exercise begins at the RAD the user set.
    void setByHand(const Practice& practice);
    void started();
    void ended(const ExerciseSummary& exercise);

    // Saves `practice` under `name`, beginning as `start` and `stepBackSeconds` say, as a new
    // programme, and puts it in force; a programme of the user's of that name is replaced. False,
    // told, when it cannot be written.
    bool save(const QString& name, ProgrammeStart start, int stepBackSeconds,
              const Practice& practice);
    // Writes `practice` into the programme in force, the user's own, as it was when the user
    // asked: it goes on as itself, beginning where its exercises ended, no longer changed. False,
    // told, where it cannot be.
    bool saveChanges(Programme which, const Practice& practice);
    // The user's own programme `which`, as it was when the user asked, renamed or deleted: the
    // one its file holds still, or none, which is told. False, told, where it cannot be. Taken as
    // a copy: the shelf it came from is read again on the way.
    bool rename(Programme which, const QString& newName);
    bool remove(Programme which);

    // The programme in force, as last read.
    const Programme* inForce() const;

signals:
    // The programme in force changed, by name, empty for none; or it was changed by hand, or
    // saved so.
    void inForceChanged(const QString& name, bool changed);
    // The practice of the programme chosen, to be set as if by hand, at the RAD it begins at.
    void practiceRequested(const Practice& practice);
    // The next exercise of the programme in force begins at this RAD.
    void startRadChanged(int radSeconds);
    void listChanged(const ProgrammeList& list);
    // What went wrong, in the interface language, for a box.
    void told(const QString& message);

private:
    void readShelf();
    // Watches the user's folder, or the folder it is to be made in, for another instance's
    // programmes.
    void watchFolders();
    // `programme` written to its file; false, told, where it cannot be.
    bool written(const Programme& programme);
    // `which` as its file holds it now, or none, which is told.
    const Programme* stillThere(const Programme& which);
    // Where each programme ended, read on from what is kept as far as the journal says now.
    const ProgrammeEnds& ends();
    // The same, changed by `change`, and written back; a write that fails is told once.
    void changeEnds(const std::function<void(ProgrammeEnds&)>& change = [](ProgrammeEnds&) {});
    std::optional<EFileError::Reason> writeEnds();
    // None in force, and nothing said of one gone.
    void takeNone();
    void setInForce(const QString& name, bool changed = false);
    // None in force, where `name` names none (any more): said in a box, or, `quiet`, on the line.
    void notFound(const QString& name, bool quiet);
    // `programme`'s next exercise begins where it ended, or at its own RAD: asked for where the
    // window, which shows `shown`, has another.
    void beginAt(const Programme& programme, const Practice& shown);
    // The line and the list, told again.
    void tellAll();
    // The RAD the programme in force begins at, worked out again, and asked for where it moved.
    void moveStart();
    void tellList();
    void refreshText();
    QString brokenText(const BrokenProgrammeFile& file) const;

    Folders m_folders;
    int m_languageBase = 0;
    ProgrammeShelf m_shelf;
    std::shared_future<ProgrammeShelf> m_shelfReadAtStart;
    bool m_shelfRead = false;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_changedOnDisk;
    std::optional<KeptEnds> m_ends;
    // The exercises of programmes ended in this run, as the journal takes them.
    std::vector<JournalEntry> m_endedHere;
    bool m_endsFailureTold = false;
    QString m_inForce;
    bool m_changed = false;
    // The RAD the programme in force begins at, as asked for or as set by hand since; and its
    // practice as it gives it, which a practice changed by hand is told from.
    int m_startRad = 0;
    Practice m_asked;
    // What the line says while none is in force: that the one chosen before is gone.
    QString m_notice;
    bool m_running = false;
    // The running exercise's programme renamed while it ran: its end goes with the new name.
    std::map<QString, QString> m_renamedWhileRunning;
    ProgrammeList m_list;
};
