// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QDate>
#include <QString>

#include "programmes/startrad.h"

// The journal is the record of where each programme ended. This small file beside it keeps what
// the journal says of that as far as it had been read, so that the window need not read the
// whole journal when it opens:
//   journal,1234,<SHA-256 of the journal's last bytes before byte 1234, in hex>
//   rad_seconds,start,programme
//   14,2026-12-16T07:30:05+03:00,Evening path
// the start and the name as the journal writes them. It is believed only where the journal
// still holds those bytes there: then what the journal has added since is read on from that
// byte; anything else (another journal, one cut back or written over, a file of another shape)
// has the whole journal read again. A rename is kept only here.
inline const QString ProgrammeEndsFileName = QStringLiteral("programme-ends.csv");
// The file is a few lines; anything larger is none of ours.
inline constexpr long long LargestEndsFile = 1024 * 1024;

// How far into the journal what is kept reaches: the bytes read, always whole lines, and a hash
// of the last of them, which must be found there unchanged for the rest to be read on from it.
struct JournalMark
{
    long long bytes = 0;
    QByteArray hash;

    bool operator==(const JournalMark&) const = default;
};

struct KeptEnds
{
    ProgrammeEnds ends;
    JournalMark mark;

    bool operator==(const KeptEnds&) const = default;
};

std::string endsFileText(const KeptEnds& kept);
// What the file's text keeps; nothing where it has no mark, which is not to be believed. Its lines
// that do not read are left out.
std::optional<KeptEnds> parseEndsFile(std::string_view text);

struct EndsReading
{
    KeptEnds kept;
    // The journal said more than `kept` held, or other than it: what is kept is to be written.
    bool changed = false;
};

// Where each programme ended as the journal at `journalPath` says, as of the local date `today`:
// `kept` read on from its mark, or, where it cannot be believed, the journal read whole. A journal
// that cannot be read leaves what was kept as it was.
EndsReading readEndsOn(std::optional<KeptEnds> kept, const QString& journalPath, QDate today);
