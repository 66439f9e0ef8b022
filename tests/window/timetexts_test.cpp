// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every time text of the window whole in its box, in the locales users have.
#include <tuple>

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "core/scaling.h"
#include "lengthening/lengtheningdialog.h"
#include "programmes/programmesmenu.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "windowfixture.h"

namespace {

// The colour most pixels of `area` have: what lies behind the text.
QRgb backgroundOf(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return most;
}

// The box around the pixels of `area` that stand out from what lies behind the text.
QRect inkOf(const QImage& image, const QRect& area)
{
    const int behind = qGray(backgroundOf(image, area));
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - behind) > 48)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of `text` as the toolkit itself draws it in `face`, with room all round.
QRect toolkitInkOf(const QString& text, const QFont& face)
{
    const QFontMetrics metrics(face);
    QImage image(metrics.horizontalAdvance(text) + 4 * metrics.height(), 3 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(2 * metrics.height(), metrics.height() + metrics.ascent(), text);
    painter.end();
    return inkOf(image, image.rect());
}

// A control's text is whole when its ink is as wide as the same text drawn by the toolkit in
// the control's face: cut off at an edge, it would be narrower.
void expectWhole(const QImage& grab, const QRect& box, const QString& text, const QFont& face)
{
    const QRect shown = inkOf(grab, box);
    const QRect whole = toolkitInkOf(text, face);
    EXPECT_FALSE(shown.isEmpty()) << qPrintable(text);
    EXPECT_GE(shown.width(), whole.width() - 2) << qPrintable(text) << " is cut off";
    EXPECT_TRUE(box.contains(shown)) << qPrintable(text);
}

using Setup = std::tuple<std::string, int>; // a locale, pixels per inch

class TimeTextsFit : public WindowTest, public testing::WithParamInterface<Setup>
{
protected:
    void SetUp() override
    {
        timeLocale = QString::fromStdString(std::get<0>(GetParam()));
        pixelsPerInch = std::get<1>(GetParam());
        WindowTest::SetUp();
        // Both pickers written in black: the period's is greyed in Beginner mode.
        window->ProfiItemClick(window->ProfiItem);
        window->show();
        QApplication::processEvents();
    }
};

TEST_P(TimeTextsFit, TheLongestTimesAreWholeInTheDisplaysAndThePickers)
{
    const QLocale locale(timeLocale);
    const QString format = TimeFormat::of(locale).format();
    // The last second of a day, and a time after noon with a two-digit hour on a 12-hour clock.
    for (const QTime time : {QTime(23, 59, 59), QTime(12, 59, 59)}) {
        const QString text = locale.toString(time, format);
        for (TimeDisplay* display : {window->TimeShower, window->CycleShower}) {
            display->setText(text);
            const QImage grab = display->grab().toImage();
            expectWhole(grab, display->contentsRect(), text, display->face());
            // The designed face where it holds the text, else the largest smaller one that does.
            const int size = display->face().pixelSize();
            if (size < display->font().pixelSize()) {
                QFont larger = display->face();
                larger.setPixelSize(size + 1);
                EXPECT_GT(toolkitInkOf(text, larger).width(), display->contentsRect().width() - 3)
                    << qPrintable(text) << " would fit in " << size + 1 << " pixels";
            }
        }
        for (TimePicker* picker : {window->PDAPicker, window->Period}) {
            picker->setTimeOfDay(SecondsToTime(QTime(0, 0).secsTo(time)));
            EXPECT_EQ(picker->text(), text);
            expectWhole(picker->grab().toImage(), picker->field(), text, picker->face());
        }
    }
    // The boxes keep their designed places and sizes.
    EXPECT_EQ(window->TimeShower->geometry(), scaledRect({2, 15, 187, 44}, pixelsPerInch));
    EXPECT_EQ(window->CycleShower->geometry(), scaledRect({2, 15, 369, 148}, pixelsPerInch));
}

INSTANTIATE_TEST_SUITE_P(Locales, TimeTextsFit,
                         testing::Combine(testing::Values("en_US", "en_GB", "de_DE", "fr_FR",
                                                          "ru_RU", "ja_JP", "zh_CN", "ko_KR",
                                                          "ar_EG", "hi_IN"),
                                          testing::Values(96, 144)),
                         [](const testing::TestParamInfo<Setup>& info) {
                             return std::get<0>(info.param) + "_at_" +
                                    std::to_string(std::get<1>(info.param)) + "dpi";
                         });

// Every locale the toolkit knows: its times read back as they were written, and a picker's Up
// adds one second. A locale whose long format does not read back would leave the pickers blank
// and take a RAD of 12 seconds to 132 at two presses.
TEST(TimeFormatsOfEveryLocale, ReadBackAndStepBySeconds)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        const TimeFormat format = TimeFormat::of(locale);
        SCOPED_TRACE(locale.name().toStdString() + " " + format.format().toStdString());
        for (const int seconds : {0, 7, 12 * 3600, 13 * 3600 + 5 * 60 + 9, 86399}) {
            const QString text = format.render(SecondsToTime(seconds));
            ASSERT_EQ(QTime(0, 0).secsTo(format.locale().toTime(text, format.format())), seconds)
                << text.toStdString();
        }
        TimePicker picker(format, nullptr);
        picker.setTimeOfDay(SecondsToTime(12));
        picker.setCurrentSection(QDateTimeEdit::SecondSection);
        QTest::keyClick(&picker, Qt::Key_Up);
        QTest::keyClick(&picker, Qt::Key_Up);
        ASSERT_EQ(picker.seconds(), 14);
        ASSERT_EQ(picker.text(), format.render(SecondsToTime(14)));
    }
}

} // namespace

// Every duration of ours is written as one, h:mm:ss, the same in every locale and either
// language: the line below the map (programme, session, lengthening), the lengthening dialog's
// note; the pickers go on writing the locale's time of day.
class DurationTexts : public WindowTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        timeLocale = QString::fromLatin1(GetParam());
        WindowTest::SetUp();
    }
};

TEST_P(DurationTexts, AreWrittenAsDurationsInEveryLocaleAndLanguage)
{
    QDir(programFolder.path()).mkdir("programmes");
    QFile file(programFolder.filePath("programmes/path.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Programme]\nName=Path\nStart=1\nStepBack=0\n[Timer settings]\nPDA=20\n"
               "ExhalationTime=7\n"
               "[User]\nBeginner=1\n[Switches]\nSounds=0\n[Session]\nUnit=1\nAmount=5\n"
               "[Lengthening]\nStep=1\nEveryActs=2\nTarget=60\n");
    file.close();
    const struct
    {
        int base;
        const char *programme, *lengthening, *left, *rise, *tooShort;
    } rows[] = {
        {EnglishBase, "Programme: Path, begins at 0:00:20",
         "Lengthening: +1 s every 2 acts up to 0:01:00", "Left: 0:04:59",
         "RAD 0:00:20 → 0:00:21 in 2 acts",
         "Set a target above the RAD, 0:00:20, to lengthen "
         "the breath."},
        {RussianBase, "Программа: Path, начало с 0:00:20",
         "Удлинение: +1 с каждые 2 акта до 0:01:00", "Осталось: 0:04:59",
         "ПДА 0:00:20 → 0:00:21 через 2 акта",
         "Чтобы удлинять дыхание, задайте цель больше ПДА, 0:00:20."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.base);
        window->SetLanguage(row.base);
        emit window->ProgrammesItem->aboutToShow();
        QAction* path = nullptr;
        for (QAction* action : window->ProgrammesItem->actions())
            if (action->text().remove(u'&') == "Path")
                path = action;
        ASSERT_TRUE(path);
        // Its list told again as it is chosen, the menu makes its items anew.
        path->trigger();
        EXPECT_EQ(window->ProgrammeLabel->text(), QString::fromUtf8(row.programme));
        EXPECT_EQ(window->LengtheningLabel->text(), QString::fromUtf8(row.lengthening));
        // The picker writes the time of day, as the locale does.
        EXPECT_EQ(window->PDAPicker->text(),
                  QLocale(timeLocale)
                      .toString(QTime(0, 0, 20), TimeFormat::of(QLocale(timeLocale)).format()));
        LengtheningDialog dialog(window->lengthening(), 20, TimeFormat::of(QLocale(timeLocale)),
                                 row.base, 96, window.get());
        EXPECT_EQ(dialog.findChild<QLabel*>("TooShort")->text(), QString::fromUtf8(row.tooShort));
        startOrStop();
        tick();
        EXPECT_EQ(window->SessionLabel->text(), QString::fromUtf8(row.left));
        EXPECT_EQ(window->LengtheningLabel->text(), QString::fromUtf8(row.rise));
        startOrStop();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, DurationTexts, testing::Values("C", "en_US", "en_GB", "ru_RU"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
