// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTime>

#include "core/timeformat.h"

namespace {

TEST(WithoutTimeZone, TakesTheZoneOutWhereverItStands)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    // The zone goes together with the brackets, comma or blank that set it apart, so "HH:mm:ss
    // (t)" leaves no empty brackets. A "t" inside quotes, as in 'at', is literal text and no zone.
    // The first element names Case because the type of the list is deduced from it.
    for (const Case c : {Case{"HH:mm:ss", "HH:mm:ss"},
                         {"HH:mm:ss t", "HH:mm:ss"},
                         {"h:mm:ss AP t", "h:mm:ss AP"},
                         {"HH:mm:ss (t)", "HH:mm:ss"},
                         {"HH:mm:ss [t]", "HH:mm:ss"},
                         {"HH:mm:ss, t", "HH:mm:ss"},
                         {"t HH:mm:ss", "HH:mm:ss"},
                         {"HH:mm:ss tttt", "HH:mm:ss"},
                         {"'at' HH:mm:ss t", "'at' HH:mm:ss"}, // quoted text stays
                         {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
                         {"H.mm.ss 'o''clock' t", "H.mm.ss 'o''clock'"}}) {
        EXPECT_EQ(withoutTimeZone(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format;
    }
}

TEST(TimeFormat, WritesTheTimeOfDayAsTheLocaleSays)
{
    const TimeFormat plain(QLocale::c(), QStringLiteral("h:mm:ss"));
    EXPECT_EQ(plain.render(0), "0:00:00");
    EXPECT_EQ(plain.render(SecondsToTime(7)), "0:00:07");
    // 86399 is 23 * 3600 + 59 * 60 + 59, the last second of a day.
    EXPECT_EQ(plain.render(SecondsToTime(86399)), "23:59:59");
    // Only the time of day: after 24 hours the display starts again.
    EXPECT_EQ(plain.render(1.0 + SecondsToTime(3)), "0:00:03");

    const TimeFormat padded(QLocale::c(), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(padded.render(SecondsToTime(7)), "00:00:07");

    const TimeFormat american(QLocale(QLocale::English, QLocale::UnitedStates),
                              QStringLiteral("h:mm:ss AP"));
    // With AP the "h" field counts from 1 to 12, so hour 0 shows as 12 AM and hour 13 as 1 PM.
    EXPECT_EQ(american.render(SecondsToTime(7)), "12:00:07 AM");
    EXPECT_EQ(american.render(SecondsToTime(13 * 3600)), "1:00:00 PM");
}

TEST(WithSeconds, AddsTheSecondsAsTheMinutesAreSetApart)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    // The separator before the minutes is used again for the seconds: "HH.mm" gives ".ss". Where
    // only a blank or quoted text stands there, a colon is used. A format that has seconds, or has
    // no minutes, comes back unchanged.
    for (const Case c : {Case{"h:mm AP", "h:mm:ss AP"},
                         {"HH.mm", "HH.mm.ss"},
                         {"AP h:mm", "AP h:mm:ss"},
                         {"H 'h' mm", "H 'h' mm:ss"},
                         {"HH:mm:ss", "HH:mm:ss"},
                         {"HH", "HH"}}) {
        EXPECT_EQ(withSeconds(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format;
    }
}

TEST(TimeFormat, ALongFormatThatDoesNotReadBackGivesWayToTheShortOneOrToHHmmss)
{
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    EXPECT_TRUE(readsBack(american, QStringLiteral("h:mm:ss AP")));
    // A field the toolkit does not know is written as it stands; no seconds, no reading back.
    EXPECT_FALSE(readsBack(american, QStringLiteral("Bh:mm:ss")));
    EXPECT_FALSE(readsBack(american, QStringLiteral("h:mm AP")));
    // Locales whose long format the toolkit writes but cannot read, or holds such a field.
    for (const char* name : {"as_IN", "brx_IN", "ee_GH", "zh_TW", "ff_Adlm_GN"}) {
        const TimeFormat format = TimeFormat::of(QLocale(QString::fromLatin1(name)));
        SCOPED_TRACE(name);
        EXPECT_TRUE(readsBack(format.locale(), format.format())) << format.format().toStdString();
        // An evening hour shows a 12-hour format that has lost its half of the day, and the 42
        // shows seconds that were left out.
        const QString shown = format.render(SecondsToTime(20 * 3600 + 55 * 60 + 42));
        EXPECT_FALSE(shown.contains(u'B')) << shown.toStdString();
        EXPECT_EQ(format.locale().toTime(shown, format.format()), QTime(20, 55, 42));
    }
}

// A long format refused gives way to the short one with its seconds added, the locale's own clock
// kept: twelve hours and its AM/PM where it has them, rather than plain HH:mm:ss (which would
// read back too).
TEST(TimeFormat, ARefusedLongFormatGivesWayToTheShortOneWithItsClock)
{
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        const char* longFormat;
        const char* shortFormat;
        const char* chosen;
    };
    for (const Case c : {Case{"Bh:mm:ss AP", "h:mm AP", "h:mm:ss AP"},
                         {"h:mm:ss AP 'at' q", "AP h.mm", "AP h.mm.ss"},
                         {"h:mm AP", "h:mm AP t", "h:mm:ss AP"},
                         {"Bh:mm:ss", "B h", "HH:mm:ss"}}) {
        SCOPED_TRACE(c.longFormat);
        const TimeFormat format = TimeFormat::of(american, QString::fromLatin1(c.longFormat),
                                                 QString::fromLatin1(c.shortFormat));
        EXPECT_EQ(format.format(), QString::fromLatin1(c.chosen));
    }
    EXPECT_EQ(TimeFormat::of(american, "Bh:mm:ss", "h:mm AP").render(SecondsToTime(13 * 3600 + 7)),
              "1:00:07 PM");
}

// An AM/PM field in a lower case that changes letters outside ASCII, in a locale whose AM and PM
// texts differ in length, is refused before the toolkit's parser is given it (it reads past the
// text there), wherever the field stands; at the end, the parser would read it back.
TEST(TimeFormat, ALowerCaseAmPmFieldThatChangesTheTextsLettersIsRefused)
{
    for (const char* name : {"tzm_MA", "chr_US", "kam_KE", "mas_KE"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        ASSERT_NE(locale.amText().size(), locale.pmText().size());
        EXPECT_FALSE(readsBack(locale, QStringLiteral("a h:mm:ss")));
        EXPECT_FALSE(readsBack(locale, QStringLiteral("h:mm:ss a")));
    }
    // Where the lower case changes nothing, the field at the end reads back.
    EXPECT_TRUE(readsBack(QLocale(QStringLiteral("ee_GH")), QStringLiteral("h:mm:ss a")));
}

TEST(TimeFormat, SystemFormatCarriesNoTimeZone)
{
    EXPECT_FALSE(TimeFormat::system().format().contains(u't'));
}

TEST(TimeFormat, ShowsSecondsWithoutTheTimeZoneUnderARealLocale)
{
    if (QLocale::system().name() == QStringLiteral("C"))
        GTEST_SKIP() << "the C locale's short and long formats coincide; run again under real "
                        "locales by unit.locale.en_US.UTF-8 and unit.locale.ru_RU.UTF-8";
    // The long format, not the short one, which leaves the seconds out.
    const TimeFormat format = TimeFormat::system();
    const QString shown = format.render(SecondsToTime(13 * 3600 + 4 * 60 + 7));
    EXPECT_TRUE(shown.contains(QStringLiteral(":04:07"))) << shown.toStdString();
    EXPECT_FALSE(format.format().contains(u't')) << format.format().toStdString();
    EXPECT_EQ(shown, shown.trimmed());
}

} // namespace
