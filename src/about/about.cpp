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
    for (int line = 0; line < AboutLineCount; ++line)
        dialog.AboutMemo->appendPlainText(LoadText(base + AboutFirstLine + line));
    // The reader starts at the top, not where the last line was added.
    dialog.AboutMemo->moveCursor(QTextCursor::Start);
    dialog.exec();
}
