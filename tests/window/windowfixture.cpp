// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "app/listeners.h"
#include "core/colors.h"
#include "journal/history.h"
#include "journal/journalwriter.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timepicker.h"

// Runs the real window without waiting on a clock or on a person. Hooks take the place of message
// boxes, recording each text and answering questions from a prepared list, and the window is built
// from the fixture's fields, so a test sets these before SetUp() or restart(). Time then moves
// through tick(), which calls the timer's handler directly.
void WindowTest::SetUp()
{
    SetMessageHook([this](MessageKind kind, const QString& caption, const QString& text) {
        messages.push_back({kind, caption, text});
        if (whileBoxOpen)
            whileBoxOpen();
    });
    SetChoiceHook([this](const QString& caption, const QString& text, const QStringList& choices) {
        messages.push_back({MessageKind::Error, caption, text});
        questions.push_back(choices);
        if (whileBoxOpen)
            whileBoxOpen();
        // Answers are used in the order of the questions; past their end the last choice is taken,
        // so a third question with three choices and only two answers gets 2.
        const std::size_t asked = questions.size() - 1;
        return asked < answers.size() ? answers[asked] : int(choices.size()) - 1;
    });
    if (!storedSettings.isEmpty()) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(storedSettings);
    }
    restart();
}

// The given folder replaces only the program's folder. Settings stay in the fixture's own, so they
// can be read back by the next window. The old window is destroyed first, so the two never exist
// together.
void WindowTest::restart(const QString& folder)
{
    window.reset();
    WindowServices services{
        .programFolder = folder.isEmpty() ? programFolder.path() : folder,
        .settingsFolder = settingsFolder.isEmpty() ? programFolder.path() : settingsFolder,
        .cuePlayer = cuePlayer,
        .timeFormat = systemTimeFormat        ? TimeFormat::system()
                      : !timeLocale.isEmpty() ? TimeFormat::of(QLocale(timeLocale))
                                              : TimeFormat(QLocale::c(), QStringLiteral("h:mm:ss")),
        .pixelsPerInch = pixelsPerInch,
        .showHistory = ShowHistory,
        .programme = {},
        .programmeShelf = {},
        .connectListeners = connectListeners,
        .systemctl = systemctl};
    window = std::make_unique<TZelvanTimer>(services);
    // Stopped so that real time adds no seconds to those of tick().
    window->Timer->stop();
}

void WindowTest::TearDown()
{
    // Goes while the hooks still stand, so a box raised on closing would reach them. They are then
    // cleared because they hold a pointer to this fixture.
    window.reset();
    SetMessageHook({});
    SetChoiceHook({});
}

void WindowTest::tick(int count)
{
    for (int i = 0; i < count; ++i) {
        window->TimerTimer(window->Timer);
        // What the tick left for the event loop, such as a box to show, comes before the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

void WindowTest::userSets(TimePicker* picker, int seconds)
{
    // Unlike the program's own sets, a plain setTime raises the change event.
    picker->setTime(QTime(0, 0).addSecs(seconds));
}

void WindowTest::startOrStop()
{
    window->StartButtonClick(window->StartButton);
}

void WindowTest::journalWritten()
{
    auto* writer = window->findChild<JournalWriter*>();
    ASSERT_NE(writer, nullptr);
    // Waits at most a minute for the writer.
    writer->finish(QDeadlineTimer(60'000));
    // A failure is told through the event loop, then in a box once that handler has returned.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Gives 0 when all lamps are silver, 1 to 4 for a single lit one, and -1 for more: with the second
// and third lit, 2 turns to -1 and stays there.
int WindowTest::litLamp() const
{
    const Lamp* lamps[] = {window->Shape1, window->Shape2, window->Shape3, window->Shape4};
    int lit = 0;
    for (int i = 0; i < 4; ++i)
        if (lamps[i]->fillColor() != QColor(Colors::Silver))
            lit = lit ? -1 : i + 1;
    return lit;
}

QColor WindowTest::shownColour(QWidget* lamp)
{
    const QImage image = lamp->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
