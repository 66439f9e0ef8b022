// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface language, and the About dialog in it.
#include "window/timer.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "about/about.h"
#include "programmes/programmesmenu.h"
#include "sound/cueplayer.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"

namespace {

// The text goes in first because both measurements below depend on it. A wrapping label keeps its
// width and takes the height the text needs there; one that does not wrap is sized to its text.
void setFittedText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

// The items of one menu, in order, with a mnemonic each; the texts themselves stay as written.
void setMenuTexts(const QList<QAction*>& items, const QStringList& texts)
{
    // Items and texts are paired by index, so the two lists must have the same length and order.
    // The mnemonics are worked out from the whole list at once, which is why a menu's items are
    // passed together.
    const QStringList marked = withMnemonics(texts);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(marked[i]);
}

// The result is relative to a language: the caller adds the base, as phaseName() does.
int phaseOffset(Lighting phase)
{
    switch (phase) {
    case Lighting::Inhalation:
        return TextOffset::InhalationPhase;
    case Lighting::Exhalation:
        return TextOffset::ExhalationPhase;
    case Lighting::Push:
        return TextOffset::PushPhase;
    case Lighting::DrawIn:
        return TextOffset::DrawInPhase;
    }
    // Reached only by a value outside the four phases, since each of them returns above.
    return TextOffset::InhalationPhase;
}

} // namespace

// The marks are moved before the texts are applied, so that whatever listens to languageChanged,
// emitted at the end of applyTexts(), already finds the new language ticked. Any base other than
// EnglishBase ticks Russian.
void TZelvanTimer::SetLanguage(int base)
{
    const bool english = base == EnglishBase;
    (english ? RussianItem : EnglishItem)->setChecked(false);
    (english ? EnglishItem : RussianItem)->setChecked(true);
    applyTexts(base);
    m_services.cuePlayer->setStreamName(LoadText(base + TextOffset::CueStreamName));
}

void TZelvanTimer::RussianItemClick(QObject*)
{
    SetLanguage(RussianBase);
}

void TZelvanTimer::EnglishItemClick(QObject*)
{
    SetLanguage(EnglishBase);
}

// The base is looked up at each call, so a phase announced after a language switch is named in the
// new language.
QString TZelvanTimer::phaseName(Lighting phase) const
{
    return LoadText(languageBase() + phaseOffset(phase));
}

void TZelvanTimer::AboutItemClick(QObject*)
{
    ShowAbout(languageBase(), m_pixelsPerInch, this);
}

// The pause item has two texts, chosen by the state of the exercise: a paused one offers to go on.
// Both items are passed even when only that text differs, so that their mnemonics are worked out
// together. The item can be used only while an exercise runs.
void TZelvanTimer::applyExerciseTexts(int base)
{
    using namespace TextOffset;
    const bool paused = m_exercise->paused();
    // Inside a member function an unqualified PauseItem is the window's action, which hides the
    // offset of the same name; hence the TextOffset:: prefix wherever the two names coincide.
    setMenuTexts({PauseItem, NoteItem},
                 {LoadText(base + (paused ? GoOnItem : TextOffset::PauseItem)),
                  LoadText(base + TextOffset::NoteItem)});
    PauseItem->setEnabled(m_exercise->running());
}

// Replaces every text set here in one pass, also in the middle of an exercise, so texts that
// depend on state are chosen again from that state. Each setMenuTexts() call covers one menu.
void TZelvanTimer::applyTexts(int base)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    setMenuTexts({UserItem->menuAction(), ExerciseItem->menuAction(), SetupItem->menuAction(),
                  HelpItem->menuAction()},
                 {text(UserMenu), text(ExerciseMenu), text(SetupMenu), text(HelpMenu)});
    applyExerciseTexts(base);
    setMenuTexts({BeginnerItem, ProfiItem, ProgrammesItem->menuAction(), HistoryItem},
                 {text(TextOffset::BeginnerItem), text(TextOffset::ProfiItem),
                  text(ProgrammesSubmenu), text(TextOffset::HistoryItem)});
    // The menu action above only captions the submenu; its contents are told the language
    // separately.
    ProgrammesItem->setLanguage(base);
    setMenuTexts(
        {TimeItem, SecondsItem, LightsItem, ProgressItem, SoundsItem, PanelIconItem, SessionItem,
         LengtheningItem, HeartRateItem, LeadInItem, ReminderItem, LanguageItem->menuAction()},
        {text(TextOffset::TimeItem), text(TextOffset::SecondsItem), text(TextOffset::LightsItem),
         text(TextOffset::ProgressItem), text(TextOffset::SoundsItem),
         text(TextOffset::PanelIconItem), text(TextOffset::SessionItem),
         text(TextOffset::LengtheningItem), text(TextOffset::HeartRateItem),
         text(TextOffset::LeadInItem), text(TextOffset::ReminderItem), text(LanguageMenu)});
    setMenuTexts({RussianItem, EnglishItem},
                 {text(TextOffset::RussianItem), text(TextOffset::EnglishItem)});
    setMenuTexts({AboutItem}, {text(TextOffset::AboutItem)});
    TimeGroupBox->setTitle(text(TextOffset::TimeGroupBox));
    CycleGroupBox->setTitle(text(TextOffset::CycleGroupBox));
    ParamGroupBox->setTitle(text(TextOffset::ParamGroupBox));
    setFittedText(PDALabel, text(TextOffset::PDALabel));
    setFittedText(ExhTimeLabel, text(TextOffset::ExhTimeLabel));
    MapGroupBox->setTitle(text(TextOffset::MapGroupBox));
    setFittedText(InhLabel, text(TextOffset::InhLabel));
    setFittedText(ExhLabel, text(TextOffset::ExhLabel));
    setFittedText(AirSuckLabel, text(TextOffset::AirSuckLabel));
    setFittedText(DrawInLabel, text(TextOffset::DrawInLabel));
    // A switch during an exercise must leave the button offering to stop.
    StartButton->setText(text(running() ? StopText : BeginText));
    // The tip's text has a place marker that arg() fills with the shortcut, written the way the
    // platform writes keys.
    StartButton->setToolTip(
        text(StartShortcutTip).arg(StartShortcut.toString(QKeySequence::NativeText)));
    PDAPicker->setToolTip(text(PDAPickerTip));
    Period->setToolTip(text(PeriodTip));
    for (QLabel* line : {ReportLabel, ProgrammeLabel, SessionLabel, LengtheningLabel, HeartLabel})
        line->setToolTip(text(BelowMapTip));

    // What a screen reader calls the elements that only show: the displays by their boxes'
    // captions, the lamps by their phases. The pickers take their labels' names as buddies.
    TimeShower->setAccessibleName(TimeGroupBox->title().trimmed());
    // Read back from the titles set above, so these names have to be given after them.
    CycleShower->setAccessibleName(CycleGroupBox->title().trimmed());
    // Lamps and phases are paired by index, in the same pairing light() uses: the third lamp,
    // Shape3, stands for Push in both.
    Lamp* lamps[] = {Shape1, Shape2, Shape3, Shape4};
    const Lighting phases[] = {Lighting::Inhalation, Lighting::Exhalation, Lighting::Push,
                               Lighting::DrawIn};
    for (int i = 0; i < 4; ++i)
        lamps[i]->setAccessibleName(text(phaseOffset(phases[i])));
    // Emitted last, when the window's controls already have their new texts; the session,
    // lengthening and panel listeners change their language on it.
    emit languageChanged(base);
}
