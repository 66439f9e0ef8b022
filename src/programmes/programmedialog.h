// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QDialog>

#include "programmes/programme.h"
#include "programmes/programmeshelf.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Asks a programme's name, in the interface language of `base`: for the settings in force saved
// as a programme, with where it begins (at its own RAD, or where its last exercise ended, less a
// step back); or for the one in force renamed, `renaming` its name. OK waits for a name a
// programme may have that no other programme has, and the dialog says why it waits; a name of
// one of the user's own replaces it on saving, and says so.
class ProgrammeDialog : public QDialog
{
    Q_OBJECT

public:
    ProgrammeDialog(const ProgrammeShelf& shelf, std::optional<QString> renaming, int base,
                    int pixelsPerInch, QWidget* parent);

    QString name() const;
    ProgrammeStart start() const;
    int stepBackSeconds() const;

    QLineEdit* Name = nullptr;
    QRadioButton* OwnRad = nullptr;
    QRadioButton* WhereEnded = nullptr;
    QSpinBox* StepBack = nullptr;
    // Why OK waits, or what OK will do beyond saving.
    QLabel* Note = nullptr;

private:
    // As it was when the dialog opened: the keeper's own may be read again while it waits.
    ProgrammeShelf m_shelf;
};

struct ProgrammeAnswer
{
    QString name;
    ProgrammeStart start = ProgrammeStart::OwnRad;
    int stepBackSeconds = 0;
};

// What the user chose, or none if they cancelled.
std::optional<ProgrammeAnswer> askNewProgramme(const ProgrammeShelf& shelf, int base,
                                               int pixelsPerInch, QWidget* parent);
std::optional<QString> askProgrammeName(const ProgrammeShelf& shelf, const QString& current,
                                        int base, int pixelsPerInch, QWidget* parent);
