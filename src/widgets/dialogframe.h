// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;
class QLayout;

// What the window's small dialogs (the session length, the lengthening) share: the window's
// face at `pixelsPerInch`, a title, and `choices` above OK and Cancel in the language of
// `base`, the dialog fixed to the size of its contents.
void frameDialog(QDialog* dialog, const QString& title, QLayout* choices, int base,
                 int pixelsPerInch);
