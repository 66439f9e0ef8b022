// The interface language, and the About dialog in it.
#include "app/timer.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "about/about.h"
#include "app/tagbutton.h"
#include "texts/texttable.h"

namespace {

// A label that wraps keeps its width and takes the height its text needs there; any other shrinks
// or grows to its text. The wrap setting and font must therefore be in place before the call.
void setFittedText(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->wordWrap())
        label->resize(label->width(), label->heightForWidth(label->width()));
    else
        label->adjustSize();
}

} // namespace

void TZelvanTimer::SetLanguage(int base)
{
    // Any base other than EnglishBase marks the Russian item, so exactly one of the two is checked
    // afterwards.
    const bool english = base == EnglishBase;
    (english ? RussianItem : EnglishItem)->setChecked(false);
    (english ? EnglishItem : RussianItem)->setChecked(true);
    // Puts the whole window into the new language at once; nothing needs to be made again.
    applyTexts(base);
}

void TZelvanTimer::RussianItemClick(QObject*)
{
    // Choosing the language already in force leaves its mark on, since SetLanguage sets both marks
    // outright.
    SetLanguage(RussianBase);
}

void TZelvanTimer::EnglishItemClick(QObject*)
{
    SetLanguage(EnglishBase);
}

void TZelvanTimer::AboutItemClick(QObject*)
{
    ShowAbout(languageBase(), m_pixelsPerInch);
}

// Needs the menus and controls to exist already, as it writes to them without a check.
void TZelvanTimer::applyTexts(int base)
{
    using namespace TextOffset;
    // Each language has its texts in the same order from its own base, so one offset finds the
    // same caption in either.
    const auto text = [base](int offset) { return LoadText(base + offset); };
    UserItem->setTitle(text(UserMenu));
    // Qualified because the window's member of the same name would hide the offset; UserMenu,
    // having no such namesake, needs no prefix.
    BeginnerItem->setText(text(TextOffset::BeginnerItem));
    ProfiItem->setText(text(TextOffset::ProfiItem));
    HistoryItem->setText(text(TextOffset::HistoryItem));
    SetupItem->setTitle(text(SetupMenu));
    TimeItem->setText(text(TextOffset::TimeItem));
    SecondsItem->setText(text(TextOffset::SecondsItem));
    LightsItem->setText(text(TextOffset::LightsItem));
    ProgressItem->setText(text(TextOffset::ProgressItem));
    SoundsItem->setText(text(TextOffset::SoundsItem));
    LanguageItem->setTitle(text(LanguageMenu));
    RussianItem->setText(text(TextOffset::RussianItem));
    EnglishItem->setText(text(TextOffset::EnglishItem));
    HelpItem->setTitle(text(HelpMenu));
    AboutItem->setText(text(TextOffset::AboutItem));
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
    // The caption depends on the button's Tag, so a change of language while it is nonzero still
    // shows the stop text.
    StartButton->setText(text(StartButton->Tag != 0 ? StopText : BeginText));
}
