// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class BelowMapText;
class ProgrammeKeeper;
class TZelvanTimer;

// The exercise followed from the desktop's panel while the user switches the icon on: what the
// session, the lengthening and the heart say below the map reaches its tooltip, and its menu begins
// the programmes; the desktop's panel is asked without ever waiting on it.
void connectPanelIcon(TZelvanTimer& window, const BelowMapText& session,
                      const BelowMapText& lengthening, const BelowMapText& heart,
                      ProgrammeKeeper& programmes);
