// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartproblem.h"

#include "texts/texttable.h"

// Maps a problem to its text in the table, filling in the strap's name or the module's reason
// where the text has a place for it.
QString problemText(StrapProblem problem, const QString& reason, const QString& strap, int base)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    switch (problem) {
    case StrapProblem::None:
    // Empty text lets the caller go on to describe the link's state instead.
    case StrapProblem::NotConnecting:
        return {};
    case StrapProblem::NoBluetoothService:
        return text(HeartNoService);
    case StrapProblem::NoAdapter:
        return text(HeartNoAdapter);
    case StrapProblem::AdapterOff:
        return text(HeartAdapterOff);
    case StrapProblem::NotPermitted:
        return text(HeartNotPermitted);
    case StrapProblem::NoHeartRate:
        return text(HeartNoHeartRate).arg(strap);
    case StrapProblem::Failed:
        // A reason is given only when the module failed to load; without one the general text is
        // used.
        return reason.isEmpty() ? text(HeartFailed) : text(HeartModuleFailed).arg(reason);
    }
    return {};
}
