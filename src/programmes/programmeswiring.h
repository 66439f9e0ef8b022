// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class ProgrammeKeeper;
class TZelvanTimer;

// A practice under a name, kept in a file of its own, that may begin where it ended: the keeper
// of the programme in force, the User menu's programmes, and the dialogs and the box that save,
// rename and delete one.
ProgrammeKeeper* connectProgrammes(TZelvanTimer& window, const WindowServices& services);
