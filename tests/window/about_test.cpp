// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "about/aboutdialog.h"
#include "about/bevelpanel.h"
#include "texts/texttable.h"
#include "widgets/tagbutton.h"

namespace {

// Opens the About dialog from the main window's menu item and checks its text, the ways to close
// it and its layout. openAbout queues a callback before it triggers the item; the callback runs
// while the modal dialog is up, hands it to the test's own check, and rejects it if that check
// left it open. The layout test needs no main window: it builds TAboutDialog directly for a given
// pixel density and uses bluish to judge colours in grabbed images.
class About : public WindowTest
{
protected:
    // Help, About; `whileOpen` sees the dialog and must close it.
    void openAbout(const std::function<void(TAboutDialog*)>& whileOpen)
    {
        bool seen = false;
        // Queued before the trigger below, which comes back only after the modal dialog has
        // closed; the event loop that runs meanwhile fires this timer. Code placed after the
        // trigger would never meet the open dialog.
        QTimer::singleShot(0, [&] {
            // Null when nothing modal is up or it is some other dialog; seen then stays false and
            // is reported after the trigger.
            auto* dialog = qobject_cast<TAboutDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            whileOpen(dialog);
            // A dialog left open would keep the trigger from returning and hang the run, so it is
            // reported and then closed here.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        window->AboutItem->trigger();
        EXPECT_TRUE(seen) << "no modal About dialog came up";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The dialog must be gone from the window's children, not just hidden, or one more would
        // pile up with each opening.
        EXPECT_TRUE(window->findChildren<TAboutDialog*>().isEmpty());
    }

    static QStringList lines(const TAboutDialog* dialog)
    {
        return dialog->AboutMemo->toPlainText().split(u'\n');
    }
};

TEST_F(About, ShowsTheFiftySevenLinesOfTheLanguageInForceEachTimeWithTheCurrentVersionsEntry)
{
    struct Row
    {
        int base;
        const char* version;
        const char* first;
        const char* last;
        // The history as it goes on past 1.4: its head, and the current version's entry.
        const char* pastHead;
        const char* currentHead;
        const char* currentFirst;
    };
    const Row rows[] = {
        {EnglishBase, "Version: " ZELVAN_VERSION, "Description.", "March 22, 1999.",
         "Version 1.4:", "Version " ZELVAN_VERSION ", the current one:",
         "- the session length and the lengthening of the breath;"},
        {RussianBase, "Версия: " ZELVAN_VERSION, "Описание.", "22 марта 1999 года.", "Версия 1.4:",
         "Версия " ZELVAN_VERSION ", текущая:", "- длина занятия и удлинение дыхания;"},
    };
    for (const Row& row : rows) {
        window->SetLanguage(row.base);
        // The second opening shows whether text is left over from the first or the current
        // version's entry is put in twice.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(testing::Message() << "base " << row.base << ", opening " << time);
            openAbout([&](TAboutDialog* dialog) {
                const QStringList shown = lines(dialog);
                // The fifty-seven lines, but for 1.4's head, with the current version's entry
                // set apart after 1.4's.
                QStringList expected;
                for (int k = 1; k <= 57; ++k)
                    expected << LoadText(row.base + 100 + k);
                // Index 42 holds offset 143, since the list starts at offset 101.
                expected[42] = QString::fromUtf8(row.pastHead);
                QStringList current{QString(), QString::fromUtf8(row.currentHead),
                                    QString::fromUtf8(row.currentFirst)};
                for (int offset = 199; offset <= 201; ++offset)
                    current << LoadText(row.base + offset);
                // Six lines go in from index 44, after offset 144 and before the empty line of
                // offset 145. Adding i keeps them in order; the 57 lines become 63.
                for (qsizetype i = 0; i < current.size(); ++i)
                    expected.insert(44 + i, current[i]);
                EXPECT_EQ(shown, expected);
                EXPECT_EQ(shown.first(), QString::fromUtf8(row.first));
                EXPECT_EQ(shown.last(), QString::fromUtf8(row.last));
                // One version only is the current one: the version the label gives.
                const QString currentWord = row.base == EnglishBase ? "current one" : "текущая";
                EXPECT_EQ(shown.filter(currentWord).size(), 1);
                // value(0) gives an empty string when nothing matched, so a failed count above
                // does not lead to a read outside the list.
                EXPECT_EQ(shown.filter(currentWord).value(0), QString::fromUtf8(row.currentHead));
                EXPECT_TRUE(shown[1].isEmpty());  // offset 102 has no text
                EXPECT_FALSE(shown[6].isEmpty()); // 107,
                EXPECT_FALSE(shown[7].isEmpty()); // and 108 directly under it
                EXPECT_EQ(dialog->ProductName->text(), "Zelvan.");
                EXPECT_EQ(dialog->VersionLabel->text(), QString::fromUtf8(row.version));
                EXPECT_EQ(dialog->ProgrammingLabel->text(), LoadText(row.base + 28));
                EXPECT_EQ(dialog->windowTitle(), "About");
                EXPECT_EQ(dialog->Label2->text(), "e-mail:");
                EXPECT_EQ(dialog->Label3->text(), " zelvan@example.org");
                EXPECT_EQ(dialog->OKButton->text(), "OK");
                EXPECT_EQ(dialog->AboutMemo->verticalScrollBar()->value(), 0); // from the top
                dialog->accept();
            });
        }
    }
}

// The callbacks assert nothing themselves: openAbout fails the test if the dialog is still visible
// after the key or the close.
TEST_F(About, EscEnterOnTheButtonAndTheCloseBoxEachCloseIt)
{
    openAbout([](TAboutDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    openAbout([](TAboutDialog* dialog) {
        dialog->OKButton->setFocus();
        QTest::keyClick(dialog->OKButton, Qt::Key_Return);
    });
    openAbout([](TAboutDialog* dialog) {
        // Enter in the text box takes the default button too.
        QTest::keyClick(dialog->AboutMemo, Qt::Key_Return);
    });
    openAbout([](TAboutDialog* dialog) { dialog->close(); });
}

TEST_F(About, TheExerciseGoesOnBehindIt)
{
    startOrStop();
    // A 1 ms interval brings CycleSecond to 3 quickly. The wait below keeps handling events, so
    // the timer can fire while the dialog is open.
    window->Timer->start(1);
    openAbout([this](TAboutDialog* dialog) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->CycleSecond >= 3; }));
        dialog->accept();
    });
    EXPECT_EQ(window->StartButton->Tag, 1);
}

// How many pixels of `image` are clearly blue rather than grey.
int bluish(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Grey has equal blue and red and adds nothing, while
            // navy, with blue 128 and red 0, counts.
            count += c.blue() - c.red() > 60;
        }
    return count;
}

// The suite has a name of its own because GoogleTest does not let TEST and TEST_F share one.
TEST(AboutDialog, StandsAsDesignedAndScalesWithTheScreen)
{
    struct Row
    {
        int ppi;
        QSize client;
        QRect panel, memo, button, icon;
    };
    // At 120 the factor is 1.25, applied to the edges rather than the widths: the panel's left
    // edge 10 becomes 13 and its right edge 441 becomes 551, so its width is 538, where scaling
    // 431 itself would round to 539.
    const Row rows[] = {
        {96, {450, 349}, {10, 10, 431, 293}, {8, 86, 415, 201}, {197, 314, 75, 25}, {8, 6, 55, 47}},
        {120,
         {563, 436},
         {13, 13, 538, 366},
         {10, 108, 519, 251},
         {246, 393, 94, 31},
         {10, 8, 69, 58}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ppi);
        TAboutDialog dialog(row.ppi);
        EXPECT_EQ(dialog.size(), row.client);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // a fixed border
        EXPECT_EQ(dialog.Panel1->geometry(), row.panel);
        EXPECT_EQ(dialog.AboutMemo->geometry(), row.memo);
        EXPECT_EQ(dialog.OKButton->geometry(), row.button);
        EXPECT_EQ(dialog.ProgramIcon->geometry(), row.icon);
        // 11 times 1.25 is 13.75, rounded to 14.
        EXPECT_EQ(dialog.font().pixelSize(), row.ppi == 96 ? 11 : 14);
        EXPECT_EQ(dialog.Label3->font().pixelSize(), row.ppi == 96 ? 12 : 15);
    }

    TAboutDialog dialog(96);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.OKButton->isDefault());
    EXPECT_TRUE(dialog.AboutMemo->isReadOnly());
    EXPECT_EQ(dialog.AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A screen reader names the picture by the program.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.ProgramIcon)->text(QAccessible::Name),
              "Zelvan");

    // What the user sees: the program's picture in its box, the address in navy, and long lines
    // wrapped under a vertical scroll bar.
    for (int line = 0; line < 57; ++line)
        dialog.AboutMemo->appendPlainText(LoadText(EnglishBase + 101 + line));
    dialog.show();
    QApplication::processEvents();
    dialog.AboutMemo->setFocus();
    // Tab must move the focus on instead of being kept by the text box, or the keyboard could not
    // get from there to the button.
    QTest::keyClick(dialog.AboutMemo, Qt::Key_Tab); // the text box, then the button
    EXPECT_EQ(dialog.focusWidget(), dialog.OKButton);
    const QImage icon = dialog.ProgramIcon->grab().toImage();
    EXPECT_GT(bluish(icon), icon.width() * icon.height() / 3);
    EXPECT_GT(bluish(dialog.Label3->grab().toImage()), 20);
    // The counterpart to the line above: a label in the ordinary text colour gives no blue pixels,
    // so those of Label3 come from its own colour.
    EXPECT_EQ(bluish(dialog.Label2->grab().toImage()), 0);
    EXPECT_TRUE(dialog.AboutMemo->verticalScrollBar()->isVisible());
    EXPECT_GT(dialog.AboutMemo->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(dialog.AboutMemo->horizontalScrollBar()->isVisible());
    // A plain text layout gives its height in lines, not pixels. The 57 paragraphs alone would
    // make 57, so more than that shows that some were wrapped.
    EXPECT_GT(dialog.AboutMemo->document()->documentLayout()->documentSize().height(), 57);
}

} // namespace
