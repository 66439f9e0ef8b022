// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmes/programmekeeper.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include "core/duration.h"
#include "core/regularfile.h"
#include "core/wholefile.h"
#include "journal/journalentry.h"
#include "programmes/programmefile.h"
#include "programmes/programmename.h"
#include "programmes/startrad.h"
#include "texts/texttable.h"

namespace {

// A save or a deletion is a few events in the folder, read as one.
constexpr int ChangedOnDiskMs = 100;

QDateTime wholeSeconds(const QDateTime& time)
{
    return time.addMSecs(-time.time().msec());
}

} // namespace

ProgrammeKeeper::ProgrammeKeeper(Folders folders, QObject* parent)
    : BelowMapText(parent), m_folders(std::move(folders))
{
    m_changedOnDisk.setSingleShot(true);
    m_changedOnDisk.setInterval(ChangedOnDiskMs);
    connect(&m_changedOnDisk, &QTimer::timeout, this, &ProgrammeKeeper::refresh);
}

ProgrammeKeeper::~ProgrammeKeeper() = default;

void ProgrammeKeeper::takeShelfReadAtStart(std::shared_future<ProgrammeShelf> shelf)
{
    m_shelfReadAtStart = std::move(shelf);
    QTimer::singleShot(0, this, [this] { m_shelfReadAtStart = {}; });
}

void ProgrammeKeeper::readShelf()
{
    m_shelf = m_shelfReadAtStart.valid() ? std::exchange(m_shelfReadAtStart, {}).get()
                                         : readProgrammeShelf(m_folders.shipped, m_folders.user);
    m_shelfRead = true;
    watchFolders();
}

void ProgrammeKeeper::watchFolders()
{
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, &m_changedOnDisk,
                qOverload<>(&QTimer::start));
    }
    // The folder it is made in, until it is there.
    const QFileInfo user(m_folders.user);
    const QString folder = user.isDir() ? user.filePath() : user.path();
    if (m_watcher->directories() == QStringList{folder})
        return;
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
}

void ProgrammeKeeper::setLanguage(int base)
{
    m_languageBase = base;
    tellAll();
}

void ProgrammeKeeper::refresh()
{
    readShelf();
    tellAll();
}

const Programme* ProgrammeKeeper::inForce() const
{
    return m_inForce.isEmpty() ? nullptr : m_shelf.find(m_inForce);
}

bool ProgrammeKeeper::choose(const QString& name, bool quiet)
{
    if (m_running)
        return false;
    // Read again, so that a programme another instance deleted or changed is taken as it is now;
    // at start-up, as read a moment ago.
    if (!quiet || !m_shelfRead)
        readShelf();
    const Programme* programme = m_shelf.find(name);
    if (!programme) {
        notFound(name, quiet);
        return false;
    }
    m_startRad = programmeStartRad(*programme, ends());
    m_asked = programme->practice;
    m_asked.radSeconds = m_startRad;
    m_notice.clear();
    setInForce(name);
    tellAll();
    emit practiceRequested(m_asked);
    return true;
}

bool ProgrammeKeeper::resumeChanged(const QString& name, const Practice& practice)
{
    if (m_running)
        return false;
    if (!m_shelfRead)
        readShelf();
    const Programme* programme = m_shelf.find(name);
    if (!programme) {
        notFound(name, true);
        return false;
    }
    m_asked = programme->practice;
    m_asked.radSeconds = programmeStartRad(*programme, ends());
    m_startRad = practice.radSeconds;
    m_notice.clear();
    setInForce(name, practice != m_asked);
    tellAll();
    return true;
}

void ProgrammeKeeper::notFound(const QString& name, bool quiet)
{
    const QString gone = LoadText(m_languageBase + TextOffset::ProgrammeGone).arg(name);
    m_notice = quiet ? gone : QString();
    setInForce(QString());
    tellAll();
    if (!quiet)
        emit told(gone);
}

void ProgrammeKeeper::chooseNone()
{
    if (!m_running)
        takeNone();
}

void ProgrammeKeeper::setByHand(const Practice& practice)
{
    if (!inForce()) {
        if (!m_notice.isEmpty())
            takeNone();
        return;
    }
    // The RAD the user set is the one the next exercise begins at, until one of the programme's
    // ends where it may begin otherwise. A change taken back is none.
    m_startRad = practice.radSeconds;
    setInForce(m_inForce, practice != m_asked);
    tellAll();
}

void ProgrammeKeeper::takeNone()
{
    m_notice.clear();
    setInForce(QString());
    tellAll();
}

void ProgrammeKeeper::tellAll()
{
    tellList();
    refreshText();
}

void ProgrammeKeeper::started()
{
    m_running = true;
    refreshText();
}

void ProgrammeKeeper::ended(const ExerciseSummary& exercise)
{
    m_running = false;
    QString name = exercise.programme;
    if (const auto renamed = m_renamedWhileRunning.find(name);
        renamed != m_renamedWhileRunning.end())
        name = renamed->second;
    m_renamedWhileRunning.clear();
    if (!name.isEmpty() && exercise.actsCompleted >= 1) {
        // Kept at once, though its line may not be in the journal yet: the journal is read on
        // later, and says the same of it.
        JournalEntry entry = JournalEntry::of(exercise);
        entry.programme = name;
        entry.start = wholeSeconds(entry.start);
        m_endedHere.push_back(entry);
        changeEnds();
    }
    moveStart();
    refreshText();
}

bool ProgrammeKeeper::save(const QString& name, ProgrammeStart start, int stepBackSeconds,
                           const Practice& practice)
{
    readShelf();
    const Programme* same = m_shelf.named(name);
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
    // A new programme, whatever had its name before: it begins where its own exercises end.
    programme.since = wholeSeconds(QDateTime::currentDateTime());
    programme.path = same ? same->path : newProgrammePath(m_folders.user, name);
    if (!QDir().mkpath(m_folders.user)) {
        emit told(EFileError(TextOffset::UnableToWrite, m_folders.user).messageIn(m_languageBase));
        return false;
    }
    if (!written(programme))
        return false;
    readShelf();
    m_notice.clear();
    setInForce(name);
    beginAt(programme, practice);
    tellAll();
    return true;
}

bool ProgrammeKeeper::saveChanges(Programme which, const Practice& practice)
{
    if (which.shipped)
        return false;
    const Programme* current = stillThere(which);
    if (!current)
        return false;
    Programme saved = *current;
    // A programme that begins where it ended is at a RAD of its path, not its own: its own stays
    // unless the user set another.
    const bool ownRadKept =
        saved.start == ProgrammeStart::WhereEnded && practice.radSeconds == m_asked.radSeconds;
    saved.practice = practice;
    if (ownRadKept)
        saved.practice.radSeconds = current->practice.radSeconds;
    if (!written(saved))
        return false;
    readShelf();
    setInForce(saved.name);
    beginAt(saved, practice);
    tellAll();
    return true;
}

void ProgrammeKeeper::beginAt(const Programme& programme, const Practice& shown)
{
    m_startRad = programmeStartRad(programme, ends());
    m_asked = shown;
    m_asked.radSeconds = m_startRad;
    if (m_startRad != shown.radSeconds)
        emit startRadChanged(m_startRad);
}

bool ProgrammeKeeper::written(const Programme& programme)
{
    try {
        writeProgrammeFile(programme.path, programme);
        return true;
    } catch (const EFileError& e) {
        emit told(e.messageIn(m_languageBase));
        return false;
    }
}

const Programme* ProgrammeKeeper::stillThere(const Programme& which)
{
    readShelf();
    const Programme* current = m_shelf.find(which.name);
    if (current && current->path == which.path && current->since == which.since)
        return current;
    // Deleted, renamed or made anew by another instance since the user asked.
    emit told(LoadText(m_languageBase + TextOffset::ProgrammeGone).arg(which.name));
    tellAll();
    return nullptr;
}

bool ProgrammeKeeper::rename(Programme which, const QString& newName)
{
    if (which.shipped)
        return false;
    const Programme* current = stillThere(which);
    if (!current)
        return false;
    if (const std::optional<int> refused = whyProgrammeNameRefused(newName)) {
        emit told(programmeNameRefusal(*refused, m_languageBase));
        return false;
    }
    if (const Programme* taken = m_shelf.named(newName); taken && taken != current) {
        emit told(LoadText(m_languageBase + TextOffset::ProgrammeNameTaken));
        return false;
    }
    Programme renamed = *current;
    renamed.name = newName;
    // Its file takes the new name too, so that the folder reads as the menu does; moved first, so
    // that nothing of the file is lost where it cannot be written, and moved back then.
    renamed.path = renamedProgrammePath(current->path, newName);
    if (renamed.path != current->path) {
        QFile file(current->path);
        if (!file.rename(renamed.path)) {
            emit told(EFileError(TextOffset::UnableToWrite, renamed.path, file.errorString())
                          .messageIn(m_languageBase));
            return false;
        }
    }
    if (!written(renamed)) {
        if (renamed.path != which.path)
            QFile::rename(renamed.path, which.path);
        return false;
    }
    // Where it ended goes with it; the journal keeps its exercises under the name they had.
    const QString oldName = which.name;
    changeEnds([&oldName, &newName](ProgrammeEnds& ends) {
        if (const auto end = ends.find(oldName); end != ends.end()) {
            ends[newName] = end->second;
            ends.erase(end);
        }
    });
    for (JournalEntry& entry : m_endedHere)
        if (entry.programme == oldName)
            entry.programme = newName;
    if (m_running) {
        for (auto& [before, now] : m_renamedWhileRunning)
            if (now == oldName)
                now = newName;
        m_renamedWhileRunning.emplace(oldName, newName);
    }
    readShelf();
    if (m_inForce == oldName)
        setInForce(newName, m_changed);
    tellAll();
    return true;
}

bool ProgrammeKeeper::remove(Programme which)
{
    if (which.shipped)
        return false;
    const Programme* current = stillThere(which);
    if (!current)
        return false;
    QFile file(current->path);
    if (!file.remove()) {
        emit told(EFileError(TextOffset::UnableToWrite, current->path, file.errorString())
                      .messageIn(m_languageBase));
        return false;
    }
    if (m_inForce == which.name) {
        m_notice.clear();
        setInForce(QString());
    }
    refresh();
    return true;
}

const ProgrammeEnds& ProgrammeKeeper::ends()
{
    // Read afresh: another instance may have ended or renamed one since this one looked.
    std::optional<KeptEnds> kept;
    RegularFile file(m_folders.ends);
    if (const std::optional<std::string> bytes = file.readAll(LargestEndsFile))
        kept = parseEndsFile(*bytes);
    EndsReading reading = readEndsOn(std::move(kept), m_folders.journal, QDate::currentDate());
    // With the ends of this run, which the journal may not have taken yet, or could not.
    const ProgrammeEnds journalled = reading.kept.ends;
    takeInEnds(reading.kept.ends, m_endedHere);
    m_ends = std::move(reading.kept);
    // What the journal said anew is kept for the next start. A file that cannot be written then
    // is read on from the journal again at the next, which loses nothing, and need not be told.
    if (reading.changed || journalled != m_ends->ends)
        writeEnds();
    return m_ends->ends;
}

void ProgrammeKeeper::changeEnds(const std::function<void(ProgrammeEnds&)>& change)
{
    ends();
    change(m_ends->ends);
    if (const std::optional<EFileError::Reason> failure = writeEnds();
        failure && !m_endsFailureTold) {
        m_endsFailureTold = true;
        emit told(EFileError(TextOffset::UnableToWrite, m_folders.ends, *failure)
                      .messageIn(m_languageBase));
    }
}

std::optional<EFileError::Reason> ProgrammeKeeper::writeEnds()
{
    QDir().mkpath(QFileInfo(m_folders.ends).path());
    return writeWholeFile(m_folders.ends, endsFileText(*m_ends));
}

void ProgrammeKeeper::setInForce(const QString& name, bool changed)
{
    if (name == m_inForce && changed == m_changed)
        return;
    m_inForce = name;
    m_changed = changed;
    emit inForceChanged(name, changed);
}

void ProgrammeKeeper::moveStart()
{
    const Programme* programme = inForce();
    if (!programme || !m_ends)
        return;
    const int start = programmeStartRad(*programme, m_ends->ends);
    m_asked.radSeconds = start;
    if (start == m_startRad)
        return;
    m_startRad = start;
    emit startRadChanged(start);
}

void ProgrammeKeeper::tellList()
{
    // Nobody has asked for the list yet: a start-up without a programme in force reads no file.
    if (!m_shelfRead)
        return;
    ProgrammeList list;
    for (const Programme& programme : m_shelf.programmes) {
        QString shown = programme.shownName(m_languageBase);
        if (programme.partlyRead)
            shown = LoadText(m_languageBase + TextOffset::ProgrammePartlyRead).arg(shown);
        if (m_changed && programme.name == m_inForce)
            shown = LoadText(m_languageBase + TextOffset::ProgrammeChanged).arg(shown);
        list.programmes.append({programme.name, shown});
    }
    for (const BrokenProgrammeFile& file : m_shelf.broken)
        list.broken.append(brokenText(file));
    const Programme* programme = inForce();
    list.inForce = programme ? m_inForce : QString();
    list.inForceIsUsers = programme && !programme->shipped;
    list.inForceChanged = programme && m_changed;
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged(m_list);
}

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
    return text(TextOffset::ProgrammeBroken).arg(file.fileName, why);
}

void ProgrammeKeeper::refreshText()
{
    const Programme* programme = inForce();
    if (!programme) {
        say(m_notice);
        return;
    }
    QString shown = programme->shownName(m_languageBase);
    if (m_changed)
        shown = LoadText(m_languageBase + TextOffset::ProgrammeChanged).arg(shown);
    if (programme->start == ProgrammeStart::WhereEnded && !m_running) {
        say(LoadText(m_languageBase + TextOffset::ProgrammeStartsAt)
                .arg(shown, durationText(m_startRad)));
        return;
    }
    say(LoadText(m_languageBase + TextOffset::ProgrammeInForce).arg(shown));
}
