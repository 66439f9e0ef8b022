// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../common/printqstring.h"
#include "core/exception.h"
#include "heart/heartdialog.h"
#include "heart/heartstrap.h"
#include "texts/texttable.h"

namespace {

// A link that finds what the test tells it, when the test says.
struct ToldLink : StrapLink
{
    // The counter belongs to the fixture, not to the link: the strap owns the link, and the test
    // still has to read the count.
    explicit ToldLink(int* searches) : searches(searches) {}
    void search() override { ++*searches; }
    void stopSearch() override {}
    void follow(const QString&) override {}
    int* searches;
};

struct HeartDialogTest : testing::Test
{
    QStringList listed(const HeartDialog& dialog) const
    {
        QStringList texts;
        for (int row = 0; row < dialog.Straps->count(); ++row)
            texts << dialog.Straps->item(row)->text();
        return texts;
    }

    // Declared before the strap, whose lambda writes to both of these members: members are
    // destroyed in reverse order, so the strap goes first and they outlive it.
    int searches = 0;
    // Stays null until the strap makes its link, hence the assertion before the first use.
    StrapEvents* events = nullptr;
    HeartStrap strap{[this](StrapEvents* told) {
        events = told;
        return std::make_unique<ToldLink>(&searches);
    }};
};

// The strap chosen before stands first below No strap, found or not; each one found joins once,
// by name and address, a name of its own on one line; the keyboard chooses.
TEST_F(HeartDialogTest, ListsTheStrapsFoundBelowNoStrapAndTheKeyboardChoosesOne)
{
    HeartDialog dialog(strap, {"Polar H10 1234ABCD", "C0:FF:EE:12:34:56"}, EnglishBase, 96,
                       nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Heart rate strap");
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(dialog.Status->text(), "Looking for straps that send the heart rate…");
    EXPECT_FALSE(dialog.SearchAgain->isEnabled());
    ASSERT_TRUE(events);
    // The line break in the name must become a space, or the strap would take two lines in the
    // list.
    events->found({"TICKR\nA1", "AA:BB:CC:DD:EE:01"});
    // This is the strap chosen before, which already has its row, so finding it adds none.
    events->found({"Polar H10 1234ABCD", "C0:FF:EE:12:34:56"});
    // Without a name the address stands in for it, and so appears twice in the row.
    events->found({"", "AA:BB:CC:DD:EE:02"});
    events->searchEnded(StrapProblem::None);
    EXPECT_EQ(listed(dialog), (QStringList{"No strap", "Polar H10 1234ABCD   C0:FF:EE:12:34:56",
                                           "TICKR A1   AA:BB:CC:DD:EE:01",
                                           "AA:BB:CC:DD:EE:02   AA:BB:CC:DD:EE:02"}));
    EXPECT_EQ(dialog.Status->text(), "The search is over.");
    EXPECT_TRUE(dialog.SearchAgain->isEnabled());
    EXPECT_EQ(dialog.Straps->accessibleName(), "Straps");
    // The strap chosen before is still the current row after others have joined. Down then moves
    // from row 1 to row 2, and Home goes to No strap, whose address is empty.
    EXPECT_EQ(dialog.chosen().address, "C0:FF:EE:12:34:56");
    QTest::keyClick(dialog.Straps, Qt::Key_Down);
    EXPECT_EQ(dialog.chosen().address, "AA:BB:CC:DD:EE:01");
    EXPECT_EQ(dialog.chosen().name, "TICKR A1");
    QTest::keyClick(dialog.Straps, Qt::Key_Home);
    EXPECT_EQ(dialog.chosen().address, "");
    dialog.SearchAgain->click();
    EXPECT_EQ(searches, 2);
}

// With no earlier choice and nothing found the list holds No strap alone. The same end of a search
// gives a hint when nothing hindered it and the reason when something did.
TEST_F(HeartDialogTest, SaysWhatKeptTheSearchFromFindingAny)
{
    HeartDialog dialog(strap, {}, RussianBase, 96, nullptr);
    EXPECT_EQ(listed(dialog), QStringList{QString::fromUtf8("Без датчика")});
    events->searchEnded(StrapProblem::None);
    EXPECT_EQ(dialog.Status->text(),
              QString::fromUtf8("Датчик не найден: надет ли он и не подключён ли к другому "
                                "устройству?"));
    // A second end without a new search: the later report replaces the text of the first.
    events->searchEnded(StrapProblem::AdapterOff);
    EXPECT_EQ(dialog.Status->text(), QString::fromUtf8("Пульс: Bluetooth выключен"));
}

// The link's maker throws instead of returning one. The dialog must still come up, with the reason
// as its status, rather than let the error out of its constructor.
TEST(HeartDialog, AModuleThatCannotBeLoadedIsSaidWithItsReason)
{
    HeartStrap strap([](StrapEvents*) -> std::unique_ptr<StrapLink> {
        throw EFileError(TextOffset::UnableToLoad, QStringLiteral("/nowhere/zelvan-heart.so"));
    });
    HeartDialog dialog(strap, {}, EnglishBase, 96, nullptr);
    EXPECT_TRUE(
        dialog.Status->text().startsWith("Heart rate: the Bluetooth module cannot be loaded: "))
        << dialog.Status->text().toStdString();
    EXPECT_TRUE(dialog.Status->text().contains("/nowhere/zelvan-heart.so"));
}

} // namespace
