// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "about/aboutdialog.h"
#include "texts/texttable.h"

void ShowAbout(int base, int pixelsPerInch, QWidget* parent)
{
    using namespace TextOffset;
    TAboutDialog dialog(pixelsPerInch, parent);
    TAboutDialog::setCaption(dialog.ProductName, LoadText(base + ProductName));
    TAboutDialog::setCaption(dialog.ProgrammingLabel, LoadText(base + ProgrammingLabel));
    TAboutDialog::setCaption(dialog.VersionLabel, LoadText(base + VersionLabel));
    for (int line = AboutFirstLine; line < AboutFirstLine + AboutLineCount; ++line) {
        dialog.AboutMemo->appendPlainText(
            LoadText(base + (line == AboutPastVersionLine ? AboutPastVersion : line)));
        if (line != AboutCurrentAfterLine)
            continue;
        // Set apart from the entry before it, as each version's is.
        dialog.AboutMemo->appendPlainText(QString());
        for (int current = 0; current < AboutCurrentCount; ++current)
            dialog.AboutMemo->appendPlainText(LoadText(base + AboutCurrentFirst + current));
    }
    // The reader starts at the top, not where the last line was added.
    dialog.AboutMemo->moveCursor(QTextCursor::Start);
    dialog.exec();
}
