// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ExerciseRecorder;
class TZelvanTimer;

// What the exercise did said below the map once it has ended, that it is paused while it is, and
// the note the user adds to it, written into its journal line.
void connectReport(TZelvanTimer& window, ExerciseRecorder& recorder);
