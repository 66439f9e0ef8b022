// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listeners/programmekeeper.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/regularfile.h"
#include "core/timevalue.h"
#include "core/wholefile.h"
#include "journal/journalfile.h"
#include "programmes/programmefile.h"
#include "programmes/programmename.h"
#include "texts/texttable.h"

namespace {

// The file of where each programme ended is a few lines; anything larger is none of ours.
constexpr long long LargestEndsFile = 1024 * 1024;

} // namespace

// Stores the paths and the format and reads no file. Until setLanguage is called, texts are looked
// up from base 0.
ProgrammeKeeper::ProgrammeKeeper(Folders folders, TimeFormat format, QObject* parent)
    : BelowMapText(parent), m_folders(std::move(folders)), m_format(std::move(format))
{}

// Replaces the whole shelf, so a Programme pointer taken from it earlier must not be used after
// this call; look the programme up again by name.
void ProgrammeKeeper::readShelf()
{
    m_shelf = readProgrammeShelf(m_folders.shipped, m_folders.user);
    m_shelfRead = true;
}

// The names shown in the list and the line below the map both depend on the language, so both are
// made again. The programme in force is kept by its own name, not its shown one, and stays as it
// is.
void ProgrammeKeeper::setLanguage(int base)
{
    m_languageBase = base;
    tellList();
    refreshText();
}

void ProgrammeKeeper::refresh()
{
    readShelf();
    tellList();
    refreshText();
}

// Null has two causes: none is in force, or m_inForce names a programme the last reading of the
// shelf does not have. Callers treat both as none.
const Programme* ProgrammeKeeper::inForce() const
{
    return m_inForce.isEmpty() ? nullptr : m_shelf.find(m_inForce);
}

bool ProgrammeKeeper::choose(const QString& name, bool quiet)
{
    // Read again, so that a programme another instance deleted or changed is taken as it is now;
    // at start-up, as read a moment ago.
    if (!quiet || !m_shelfRead)
        readShelf();
    const Programme* programme = m_shelf.find(name);
    if (!programme) {
        const QString gone = LoadText(m_languageBase + TextOffset::ProgrammeGone).arg(name);
        // The loss is told in one place only: on the line below the map when quiet, otherwise in a
        // box, with the line left empty.
        m_notice = quiet ? gone : QString();
        setInForce(QString());
        tellList();
        refreshText();
        if (!quiet)
            emit told(gone);
        return false;
    }
    // A copy, so that putting in the RAD it begins at leaves the shelf's programme with the RAD it
    // was saved with.
    Practice practice = programme->practice;
    practice.radSeconds = startRad(*programme);
    m_notice.clear();
    setInForce(name);
    tellList();
    refreshText();
    // Emitted last, when the name, the list and the line already agree on the new programme, so
    // that a slot asking this object finds it settled.
    emit practiceRequested(practice);
    return true;
}

void ProgrammeKeeper::chooseNone()
{
    m_notice.clear();
    setInForce(QString());
    tellList();
    refreshText();
}

void ProgrammeKeeper::setByHand()
{
    // Nothing to clear, so nothing is told. A notice alone still counts: it has to leave the line
    // even though no programme is in force.
    if (m_inForce.isEmpty() && m_notice.isEmpty())
        return;
    chooseNone();
}

void ProgrammeKeeper::started()
{
    m_running = true;
    refreshText();
}

void ProgrammeKeeper::ended(const ExerciseSummary& exercise)
{
    m_running = false;
    // The summary's own name is used, since the programme in force may be another by now. An
    // exercise without one completed act leaves the recorded RAD as it was.
    if (!exercise.programme.isEmpty() && exercise.actsCompleted >= 1) {
        changeEnds(
            [&exercise](ProgrammeEnds& ends) { ends[exercise.programme] = exercise.radSeconds; });
        // Comes after changeEnds because startRad reads the record just updated. Only a programme
        // that begins where it ended gets a new RAD; for the others it is the saved one.
        const Programme* programme = inForce();
        if (programme && programme->name == exercise.programme &&
            programme->start == ProgrammeStart::WhereEnded)
            emit startRadChanged(startRad(*programme));
    }
    refreshText();
}

// Every refusal returns before the programme in force or the notice is touched, so a failed save
// leaves them as they were. The practice is not asked for again after a save.
bool ProgrammeKeeper::save(const QString& name, ProgrammeStart start, int stepBackSeconds,
                           const Practice& practice)
{
    readShelf();
    const Programme* same = m_shelf.named(name);
    // A refusal of the name itself goes before the clash with a shipped programme when the message
    // is picked.
    const std::optional<int> refused = whyProgrammeNameRefused(name);
    if (refused || (same && same->shipped)) {
        emit told(programmeNameRefusal(refused ? *refused : TextOffset::ProgrammeNameShipped,
                                       m_languageBase));
        return false;
    }
    Programme programme;
    programme.name = name;
    programme.practice = practice;
    programme.start = start;
    programme.stepBackSeconds = stepBackSeconds;
    // A user's programme of that name is overwritten in the file it already has, so no second file
    // with the same name appears.
    const QString path = same ? same->path : newProgrammePath(m_folders.user, name);
    // A folder that cannot be made is thrown as the same error as a failed write, so one handler
    // tells both.
    try {
        if (!QDir().mkpath(m_folders.user))
            throw EFileError(TextOffset::UnableToWrite, m_folders.user);
        writeProgrammeFile(path, programme);
    } catch (const EFileError& e) {
        emit told(e.messageIn(m_languageBase));
        return false;
    }
    // The new programme must be on the shelf before it is put in force, or inForce would find
    // nothing and the list and line would show none.
    readShelf();
    m_notice.clear();
    setInForce(name);
    tellList();
    refreshText();
    return true;
}

bool ProgrammeKeeper::rename(const QString& newName)
{
    const Programme* programme = inForce();
    if (!programme || programme->shipped)
        return false;
    readShelf();
    if (const std::optional<int> refused = whyProgrammeNameRefused(newName)) {
        emit told(programmeNameRefusal(*refused, m_languageBase));
        return false;
    }
    // A match that is the programme in force itself does not block the new name.
    if (const Programme* taken = m_shelf.named(newName); taken && taken->name != m_inForce) {
        emit told(LoadText(m_languageBase + TextOffset::ProgrammeNameTaken));
        return false;
    }
    // Looked up again because readShelf replaced the shelf that the first pointer came from. If
    // the programme has gone meanwhile, choose tells so and leaves none in force.
    const Programme* current = m_shelf.find(m_inForce);
    if (!current) {
        choose(m_inForce);
        return false;
    }
    Programme renamed = *current;
    renamed.name = newName;
    try {
        // Written to the same path: only the name inside changes, the file keeps its own.
        writeProgrammeFile(renamed.path, renamed);
    } catch (const EFileError& e) {
        emit told(e.messageIn(m_languageBase));
        return false;
    }
    // Where it ended goes with it; the journal keeps its exercises under the name they had.
    changeEnds([this, &newName](ProgrammeEnds& ends) {
        // m_inForce still holds the old name here, so setInForce must stay after this step.
        // Without a recorded end there is nothing to move.
        if (const auto end = ends.find(m_inForce); end != ends.end()) {
            ends[newName] = end->second;
            ends.erase(end);
        }
    });
    readShelf();
    setInForce(newName);
    tellList();
    refreshText();
    return true;
}

bool ProgrammeKeeper::remove()
{
    const Programme* programme = inForce();
    if (!programme || programme->shipped)
        return false;
    QFile file(programme->path);
    // A file that is already gone counts as deleted, and the steps below still clear it from the
    // shelf.
    if (file.exists() && !file.remove()) {
        emit told(EFileError(TextOffset::UnableToWrite, programme->path, file.errorString())
                      .messageIn(m_languageBase));
        return false;
    }
    chooseNone();
    refresh();
    return true;
}

// Gives the saved RAD, or for a programme that begins where it ended, what programmeStartRad makes
// of the recorded end; nullopt stands for no record. The first such call may read the ends file or
// the journal.
int ProgrammeKeeper::startRad(const Programme& programme)
{
    if (programme.start != ProgrammeStart::WhereEnded)
        return programme.practice.radSeconds;
    const auto end = ends().find(programme.name);
    return programmeStartRad(programme,
                             end == ends().end() ? std::nullopt : std::optional<int>(end->second));
}

// Fills m_ends on first use and returns the same record until changeEnds resets it.
const ProgrammeEnds& ProgrammeKeeper::ends()
{
    if (m_ends)
        return *m_ends;
    RegularFile file(m_folders.ends);
    if (const auto bytes = file.readAll(LargestEndsFile)) {
        m_ends = parseProgrammeEnds(*bytes);
        return *m_ends;
    }
    // Lost, or never written: the journal says where each programme ended, and the file is made
    // again from it, so that this is read once.
    const JournalReading journal = readJournal(m_folders.journal, QDate::currentDate());
    m_ends = programmeEndsIn(journal.contents.entries);
    // Written only when the journal could be read and the file is truly missing: a file that
    // exists but could not be read is not replaced here.
    if (journal.readable && file.missing())
        writeEnds();
    return *m_ends;
}

void ProgrammeKeeper::changeEnds(const std::function<void(ProgrammeEnds&)>& change)
{
    // Another instance may have ended one of its own since this one read the file.
    m_ends.reset();
    // Called for its effect: it fills m_ends again, which the next two lines dereference.
    ends();
    change(*m_ends);
    writeEnds();
}

// Needs m_ends to be filled; both callers see to that first.
void ProgrammeKeeper::writeEnds()
{
    // Only a shortcut to what the journal keeps: a file that cannot be written is made again from
    // the journal where it is missing, so nothing is lost and nothing is told.
    QDir().mkpath(QFileInfo(m_folders.ends).path());
    writeWholeFile(m_folders.ends, programmeEndsText(*m_ends));
}

void ProgrammeKeeper::setInForce(const QString& name)
{
    if (name == m_inForce)
        return;
    m_inForce = name;
    emit inForceChanged(name);
}

void ProgrammeKeeper::tellList()
{
    // Nobody has asked for the list yet: a start-up without a programme in force reads no file.
    if (!m_shelfRead)
        return;
    ProgrammeList list;
    for (const Programme& programme : m_shelf.programmes) {
        const QString shown = programme.shownName(m_languageBase);
        list.programmes.append(
            {programme.name,
             programme.partlyRead
                 ? LoadText(m_languageBase + TextOffset::ProgrammePartlyRead).arg(shown)
                 : shown});
    }
    for (const BrokenProgrammeFile& file : m_shelf.broken)
        list.broken.append(brokenText(file));
    const Programme* programme = inForce();
    // m_inForce may still name a programme that the latest reading lacks; the list then says none.
    list.inForce = programme ? m_inForce : QString();
    list.inForceIsUsers = programme && !programme->shipped;
    if (list == m_list)
        return;
    // Stored before the signal, so that list() already returns what the slots are given. An equal
    // list is not told again.
    m_list = list;
    emit listChanged(m_list);
}

// A clash of names goes first; otherwise `why` holds either an int, the text offset of a refused
// name, or a file error.
QString ProgrammeKeeper::brokenText(const BrokenProgrammeFile& file) const
{
    const auto text = [this](int offset) { return LoadText(m_languageBase + offset); };
    QString why;
    if (!file.sameNameAs.isEmpty())
        why = text(TextOffset::ProgrammeSameName).arg(file.sameNameAs);
    else if (const auto* offset = std::get_if<int>(&file.why))
        why = programmeNameRefusal(*offset, m_languageBase);
    else
        why = EFileError::reasonIn(file.why, m_languageBase);
    // Both values go in with one call, so a percent sign followed by a digit in a file name is not
    // taken for a place to fill.
    return text(TextOffset::ProgrammeBroken).arg(file.fileName, why);
}

void ProgrammeKeeper::refreshText()
{
    const Programme* programme = inForce();
    if (!programme) {
        say(m_notice);
        return;
    }
    const QString shown = programme->shownName(m_languageBase);
    // The RAD is shown only between exercises, as it is where the next one begins; started and
    // ended refresh the line for this.
    if (programme->start == ProgrammeStart::WhereEnded && !m_running) {
        say(LoadText(m_languageBase + TextOffset::ProgrammeStartsAt)
                .arg(shown, m_format.render(SecondsToTime(startRad(*programme)))));
        return;
    }
    say(LoadText(m_languageBase + TextOffset::ProgrammeInForce).arg(shown));
}
