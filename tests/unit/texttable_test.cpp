#include <gtest/gtest.h>

#include <set>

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

// Every offset before the About text is used, in both languages or in neither: a text added in
// one language only fails here.
TEST(LoadText, EveryTextHasBothLanguages)
{
    for (int offset = 1; offset < TextOffset::AboutFirstLine; ++offset)
        EXPECT_EQ(LoadText(EnglishBase + offset).isEmpty(),
                  LoadText(RussianBase + offset).isEmpty())
            << offset;
    for (int offset = 1; offset <= TextOffset::HistoryRadTip; ++offset)
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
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
            EXPECT_EQ(text.mid(1, text.size() - 2), text.trimmed()) << base + offset;
        }
    }
}

TEST(LoadText, TheHistoryTextsAreThereInBothLanguagesWithTheirPlaceholders)
{
    using namespace TextOffset;
    for (int offset = HistoryItem; offset <= HistoryPeriodColumn; ++offset) {
        EXPECT_FALSE(LoadText(EnglishBase + offset).isEmpty()) << offset;
        EXPECT_FALSE(LoadText(RussianBase + offset).isEmpty()) << offset;
    }
    for (int base : {EnglishBase, RussianBase}) {
        EXPECT_TRUE(LoadText(base + HistoryDayTip).contains("%2")) << base;
        EXPECT_TRUE(LoadText(base + HistorySkipped).contains("%1")) << base;
        EXPECT_TRUE(LoadText(base + HistoryUnreadable).contains("%1")) << base;
    }
}

TEST(LoadText, TheFileMessagesAndTheCloseBoxAreThereInBothLanguages)
{
    using namespace TextOffset;
    for (int base : {EnglishBase, RussianBase}) {
        for (int offset = UnableToWrite; offset <= Cancel; ++offset)
            EXPECT_FALSE(LoadText(base + offset).isEmpty()) << base + offset;
        for (int offset : {UnableToWrite, UnableToLoad})
            EXPECT_TRUE(LoadText(base + offset).contains("%1")) << base + offset;
    }
}

TEST(LoadText, AnUnknownNumberReadsAsEmpty)
{
    for (int id : {0, EnglishBase, EnglishBase + 90, RussianBase + 99, RussianBase + 158, -1})
        EXPECT_TRUE(LoadText(id).isEmpty()) << id;
}

} // namespace
