#include <gtest/gtest.h>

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

TEST(LoadText, AnUnknownNumberReadsAsEmpty)
{
    for (int id : {0, EnglishBase, EnglishBase + 50, RussianBase + 99, -1})
        EXPECT_TRUE(LoadText(id).isEmpty()) << id;
}

} // namespace
