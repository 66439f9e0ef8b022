// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct WindowServices;
class ExerciseRecorder;
class TZelvanTimer;

// Every exercise written to the journal as it ends, and History given what was still being
// written before it reads. The recorder takes the note on the exercise just ended.
ExerciseRecorder* connectJournal(TZelvanTimer& window, const WindowServices& services);
