// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "texts/mnemonics.h"
#include "texts/texttable.h"

namespace {

TEST(LoadText, GivesEachLanguagesTextByBaseAndOffset)
{
    EXPECT_EQ(LoadText(EnglishBase + TextOffset::BeginText), "Begin");
    EXPECT_EQ(LoadText(RussianBase + TextOffset::StopText), QString::fromUtf8("Остановить"));
    // The blanks at both ends of a group box caption belong to the text.
    EXPECT_EQ(LoadText(EnglishBase + TextOffset::CycleGroupBox),
              " Current second of cycle (respiratory act) ");
    for (int offset = 1; offset <= 26; ++offset) {
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
        EXPECT_FALSE(LoadText(RussianBase + offset).isEmpty()) << offset;
    }
}

// Every offset is used in both languages or in neither, and every one after the About text in
// both: a text added in one language only fails here.
TEST(LoadText, EveryTextHasBothLanguages)
{
    for (int offset = 1; offset <= TextOffset::LastOffset; ++offset)
        EXPECT_EQ(LoadText(EnglishBase + offset).isEmpty(),
                  LoadText(RussianBase + offset).isEmpty())
            << offset;
    for (int offset = 1; offset <= TextOffset::HistoryRangeLabel; ++offset)
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
    for (int offset = TextOffset::AboutFirstLine + TextOffset::AboutLineCount;
         offset <= TextOffset::LastOffset; ++offset)
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
}

// A count takes its language's plural: English one/other, Russian one/few/many.
TEST(LoadCount, TakesThePluralOfItsLanguage)
{
    // The Russian form depends on the last digit, except that 11 to 14 take the third form: 21
    // gives "акт" and 22 "акта", but 11, 12, 14 and 111 give "актов". English has its first form
    // for 1 alone, so 21 and 101 are plural there.
    const struct
    {
        long long count;
        const char* english;
        const char* russian;
    } rows[] = {
        {0, "0 acts", "0 актов"},       {1, "1 act", "1 акт"},       {2, "2 acts", "2 акта"},
        {4, "4 acts", "4 акта"},        {5, "5 acts", "5 актов"},    {11, "11 acts", "11 актов"},
        {12, "12 acts", "12 актов"},    {14, "14 acts", "14 актов"}, {21, "21 acts", "21 акт"},
        {22, "22 acts", "22 акта"},     {25, "25 acts", "25 актов"}, {101, "101 acts", "101 акт"},
        {111, "111 acts", "111 актов"},
    };
    for (const auto& row : rows) {
        const auto shown = [&row](int base) {
            // LoadCount picks the form but leaves %1 in it, so the number has to be put in by the
            // caller.
            return LoadCount(base + TextOffset::HistoryLengthActs, row.count).arg(row.count);
        };
        EXPECT_EQ(shown(EnglishBase), QString::fromUtf8(row.english));
        EXPECT_EQ(shown(RussianBase), QString::fromUtf8(row.russian));
    }
    // A text of one form serves every count.
    EXPECT_EQ(LoadCount(EnglishBase + TextOffset::SessionSetMinutes, 1), "Session: %1 min");
    // Every counted text has as many forms as its language has.
    for (const int offset : {TextOffset::SessionSetActs, TextOffset::HistoryLengthActs,
                             TextOffset::LengtheningRunning, TextOffset::LengtheningSet}) {
        // The forms are separated by "|", so one bar means two forms and two bars mean three.
        EXPECT_EQ(LoadText(EnglishBase + offset).count(u'|'), 1) << offset;
        EXPECT_EQ(LoadText(RussianBase + offset).count(u'|'), 2) << offset;
    }
}

TEST(LoadText, TheAboutTextHasTheSameParagraphsInBothLanguages)
{
    // Offsets without a text give the empty lines between paragraphs and sections.
    const std::set<int> empty{102, 104, 106, 109, 111, 113, 115, 117, 119, 122, 123, 125,
                              127, 131, 137, 142, 145, 147, 148, 150, 152, 153, 155, 156};
    for (int offset = 101; offset <= 157; ++offset) {
        for (int base : {EnglishBase, RussianBase})
            EXPECT_EQ(LoadText(base + offset).isEmpty(), empty.contains(offset)) << base + offset;
    }
    for (int offset = 27; offset <= 29; ++offset) {
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty());
        EXPECT_FALSE(LoadText(RussianBase + offset).isEmpty());
    }
    // Two headings are fixed by number. They would show a shift of the text that leaves the
    // pattern of blank lines unchanged.
    EXPECT_EQ(LoadText(EnglishBase + 124), "History.");
    EXPECT_EQ(LoadText(RussianBase + 124), QString::fromUtf8("Версии."));
    EXPECT_EQ(LoadText(EnglishBase + 149), "Thankfulness.");
    EXPECT_EQ(LoadText(RussianBase + 149), QString::fromUtf8("Благодарности."));
}

TEST(LoadText, GroupBoxCaptionsKeepABlankAtBothEndsInBothLanguages)
{
    using namespace TextOffset;
    for (int base : {EnglishBase, RussianBase}) {
        for (int offset : {TimeGroupBox, CycleGroupBox, ParamGroupBox, MapGroupBox}) {
            const QString text = LoadText(base + offset);
            EXPECT_TRUE(text.startsWith(u' ') && text.endsWith(u' ')) << base + offset;
            // Allows exactly one blank at each end: with two in front, mid() would leave one that
            // trimmed() takes off, and the two would differ.
            EXPECT_EQ(text.mid(1, text.size() - 2), text.trimmed()) << base + offset;
        }
    }
}

TEST(LoadText, TheHistoryTextsAreThereInBothLanguagesWithTheirPlaceholders)
{
    using namespace TextOffset;
    // Walks the offsets as consecutive numbers, so a text added between these two names is checked
    // without a change here.
    for (int offset = HistoryItem; offset <= HistoryPeriodColumn; ++offset) {
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
        EXPECT_FALSE(LoadText(RussianBase + offset).isEmpty()) << offset;
    }
    for (int base : {EnglishBase, RussianBase}) {
        // QString::arg needs the marker to put its value in; a translation that lost it would
        // silently leave the value out.
        EXPECT_TRUE(LoadText(base + HistoryDayTip).contains("%2")) << base;
        EXPECT_TRUE(LoadText(base + HistorySkipped).contains("%1")) << base;
        EXPECT_TRUE(LoadText(base + HistoryUnreadable).contains("%1")) << base;
    }
}

TEST(LoadText, TheFileMessagesAndTheCloseBoxAreThereInBothLanguages)
{
    using namespace TextOffset;
    for (int base : {EnglishBase, RussianBase}) {
        // This range also follows the order of the offsets, from UnableToWrite to Cancel.
        for (int offset = UnableToWrite; offset <= Cancel; ++offset)
            EXPECT_FALSE(LoadText(base + offset).isEmpty()) << base + offset;
        for (int offset : {UnableToWrite, UnableToLoad})
            EXPECT_TRUE(LoadText(base + offset).contains("%1")) << base + offset;
    }
}

TEST(LoadText, AnUnknownNumberReadsAsEmpty)
{
    for (int id : {0, EnglishBase, EnglishBase + 99, RussianBase + 99,
                   RussianBase + TextOffset::LastOffset + 1, -1})
        EXPECT_TRUE(LoadText(id).isEmpty()) << id;
}

// What the toolkit hands a desktop's panel over the bus for a menu text: its first '&' that is not
// its last character written as dbusmenu's '_'.
QString overTheBus(QString text)
{
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0 && at < text.size() - 1)
        text[at] = u'_';
    return text;
}

// What a panel shows of a dbusmenu label, and the mnemonic it underlines: "__" is a '_', and a
// '_' before a character marks it.
std::pair<QString, QChar> shownByAPanel(const QString& label)
{
    QString shown;
    QChar mnemonic;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'_' && i + 1 < label.size()) {
            ++i;
            if (label[i] != u'_' && mnemonic.isNull())
                mnemonic = label[i];
        }
        shown += label[i];
    }
    return {shown, mnemonic};
}

TEST(Mnemonics, EachTextShowsAsWrittenWithALetterOfItsOwnInWidgetsAndInAPanel)
{
    const QStringList texts{QStringLiteral("Begin"),      QStringLiteral("Rock & Roll"),
                            QStringLiteral("snake_case"), QStringLiteral("R&B"),
                            QStringLiteral("& more"),     QStringLiteral("Quit")};
    EXPECT_EQ(withMnemonics(texts),
              (QStringList{"&Begin", "&Rock && Roll", "&snake_case", "R&&B", "&& &more", "&Quit"}));
    const QStringList bus = withMnemonics(texts, MenuWay::OverBus);
    EXPECT_EQ(bus,
              (QStringList{"&Begin", "&Rock & Roll", "&snake__case", "R&&B", "&& more", "&Quit"}));
    // Each read by a panel as written; the mnemonic a letter of its own where one is free before
    // any '&', else that '&'.
    const QString mnemonics = QStringLiteral("BRs&&Q");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto [shown, mnemonic] = shownByAPanel(overTheBus(bus[i]));
        EXPECT_EQ(shown, texts[i]) << bus[i].toStdString();
        EXPECT_EQ(mnemonic, mnemonics[i]) << bus[i].toStdString();
    }
}

} // namespace
