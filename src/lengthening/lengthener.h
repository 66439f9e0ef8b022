// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "exercise/values.h"
#include "lengthening/lengthening.h"
#include "widgets/belowmaptext.h"

// Lengthens the breath within an exercise, as a listener of it: on the last second of every
// N-th whole act it asks for the next act's RAD, raised by the step up to the target; it says
// what the RAD is and where it goes next (or, while stopped, the setting), and tells a screen
// reader the new RAD once at each rise. It takes plain values in and says what it wants through
// its signals; which RAD the picker returns to at the end is the window's: the user's.
class Lengthener : public BelowMapText
{
    Q_OBJECT

public:
    explicit Lengthener(QObject* parent = nullptr);

    // The lengthening of the exercises to come, and the interface's language: set while stopped.
    void setSetting(const Lengthening& setting);
    void setLanguage(int base);

    void started(int radSeconds);
    void second(const ExerciseSecond& second);
    void radChanged(int radSeconds, bool byUser);
    void ended();

signals:
    // The act after the running one is to be breathed at this RAD from its first second.
    void riseRequested(int radSeconds);
    // The rise asked for is withdrawn: the user set the RAD during the act.
    void riseWithdrawn();
    // For a screen reader, in the interface language.
    void announce(const QString& text);

private:
    // Says what there is to say now.
    void refresh() { say(textNow()); }
    QString textNow() const;

    int m_languageBase = 0;
    // The lengthening of the exercises to come, as set while stopped.
    Lengthening m_next;
    bool m_running = false;
    // The setting the running exercise began with, the RAD in force, the acts gone through,
    // and the rise asked for at the coming boundary.
    Lengthening m_setting;
    int m_rad = 0;
    long long m_acts = 0;
    std::optional<int> m_rise;
    // A rise came at this second's boundary: the new RAD is told once the second is shown.
    bool m_announceRad = false;
};
