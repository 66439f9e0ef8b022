// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class BevelPanel;

// The About dialog as designed, with placeholder texts: the product name, the credit, the version
// and the text box are filled by whoever shows it. It knows nothing of languages.
class TAboutDialog : public QDialog
{
    Q_OBJECT

public:
    // Laid out for a screen of `pixelsPerInch`.
    explicit TAboutDialog(int pixelsPerInch, QWidget* parent = nullptr);

    BevelPanel* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* ProgrammingLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* AboutMemo = nullptr;
    QPushButton* OKButton = nullptr;

    // Sets a label's text and sizes the label to it.
    static void setCaption(QLabel* label, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_pixelsPerInch;
};

// Where to write to the program's makers.
inline const QString ContactAddress = QStringLiteral("zelvan@example.org");
