// Setup, Lengthen the breath…, and the RAD as the program and the user change it.
#include "app/timer.h"

#include "app/lengtheningdialog.h"
#include "app/tagbutton.h"
#include "app/timepicker.h"
#include "listeners/lengthener.h"

void TZelvanTimer::LengtheningItemClick(QObject*)
{
    if (const auto chosen = askLengthening(m_lengthening, PDASeconds, m_services.timeFormat,
                                           languageBase(), m_pixelsPerInch, this))
        setLengthening(*chosen);
}

void TZelvanTimer::setLengthening(const Lengthening& lengthening)
{
    m_lengthening = lengthening;
    m_lengthener->refresh();
}

void TZelvanTimer::setRadAtNextAct(std::optional<int> radSeconds)
{
    m_radAtNextAct = radSeconds;
}

void TZelvanTimer::setRad(int radSeconds)
{
    PDAPicker->setTimeOfDay(SecondsToTime(radSeconds));
    radPickerChanged(false);
}

void TZelvanTimer::radPickerChanged(bool byUser)
{
    const int before = PDASeconds;
    (this->*m_pdaPickerChange)(PDAPicker);
    // What the user sets while stopped is theirs too, as is what the mode's limits make of it.
    if (byUser || StartButton->Tag == 0)
        m_userRad = PDASeconds;
    // A RAD the user sets during the exercise is theirs: no rise asked for before overrides it.
    if (byUser)
        m_radAtNextAct.reset();
    if (PDASeconds != before)
        emit radChanged(PDASeconds, byUser);
}

void TZelvanTimer::returnToUsersRad()
{
    m_radAtNextAct.reset();
    if (PDASeconds != m_userRad)
        setRad(m_userRad);
}
