// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/scaling.h"
#include "heart/heartproblem.h"
#include "heart/heartstrap.h"
#include "texts/mnemonics.h"
#include "texts/texttable.h"
#include "widgets/dialogframe.h"

namespace {

// Builds the dialog that lists straps, runs a search through the strap it is given, and hands back
// the row picked. The constructor fills the fixed rows, connects the strap's signals and starts
// the first search; each strap found then goes through `add`, and `searchEnded` writes the outcome
// and enables the button again. Each row carries its address and name as item data, which `chosen`
// reads back, so the visible text is never parsed. `askStrap` wraps it all in one modal call.
constexpr int AddressRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;

} // namespace

HeartDialog::HeartDialog(HeartStrap& strap, const FoundStrap& current, int base, int pixelsPerInch,
                         QWidget* parent)
    : QDialog(parent), m_strap(strap), m_base(base)
{
    using namespace TextOffset;
    const auto text = [base](int offset) { return LoadText(base + offset); };
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    setObjectName(QStringLiteral("HeartDialog"));

    auto* label = new QLabel(withMnemonics({text(HeartStraps)}).front(), this);
    Straps = new QListWidget(this);
    Straps->setObjectName(QStringLiteral("Straps"));
    Straps->setMinimumSize(scaled(320), scaled(120));
    label->setBuddy(Straps);
    Straps->setAccessibleName(text(HeartStraps).remove(QChar(':')));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    SearchAgain = new QPushButton(withMnemonics({text(HeartSearchAgain)}).front(), this);
    // Otherwise Enter could start a new search from this button when it has the focus, instead of
    // accepting the dialog.
    SearchAgain->setAutoDefault(false);
    connect(SearchAgain, &QPushButton::clicked, this, &HeartDialog::search);

    // Stays at row 0 with an empty address, which `chosen` returns as no strap; `add` counts on it
    // by comparing from row 1.
    auto* none = new QListWidgetItem(text(HeartNoStrap), Straps);
    none->setData(AddressRole, QString());
    Straps->setCurrentItem(none);
    if (!current.address.isEmpty()) {
        add(current);
        Straps->setCurrentRow(1);
    }
    connect(&m_strap, &HeartStrap::strapFound, this, &HeartDialog::add);
    connect(&m_strap, &HeartStrap::searchFinished, this, &HeartDialog::searchEnded);

    auto* choices = new QVBoxLayout;
    choices->addWidget(label);
    choices->addWidget(Straps);
    choices->addWidget(Status);
    choices->addWidget(SearchAgain, 0, Qt::AlignLeft);
    frameDialog(this, text(HeartCaption), choices, base, pixelsPerInch);
    // Comes last because a module that cannot be loaded ends the search within this very call: the
    // signals must be connected and the labels made by then.
    search();
}

HeartDialog::~HeartDialog()
{
    m_strap.stopSearch();
}

void HeartDialog::search()
{
    // Rows of earlier searches stay in the list; only the count starts over, which also drops the
    // one `add` counted for the strap chosen before.
    m_found = 0;
    SearchAgain->setEnabled(false);
    Status->setText(LoadText(m_base + TextOffset::HeartSearching));
    m_strap.search();
}

void HeartDialog::add(const FoundStrap& strap)
{
    // Counted before the duplicate check, so that a search finding only straps already listed
    // doesn't end as one that found none.
    ++m_found;
    for (int row = 1; row < Straps->count(); ++row)
        if (Straps->item(row)->data(AddressRole).toString() == strap.address)
            return;
    // A name is the strap's own: it is shown on one line, and no longer than Bluetooth lets it be.
    QString name = strap.name.left(LongestStrapName).simplified();
    if (name.isEmpty())
        name = strap.address;
    // Both texts go into one `arg` call, so a "%2" within a strap's name is left as it is.
    auto* item = new QListWidgetItem(QStringLiteral("%1   %2").arg(name, strap.address), Straps);
    item->setData(AddressRole, strap.address);
    item->setData(NameRole, name);
}

void HeartDialog::searchEnded(StrapProblem problem)
{
    using namespace TextOffset;
    SearchAgain->setEnabled(true);
    if (problem != StrapProblem::None)
        Status->setText(problemText(problem, m_strap.moduleFailure(), {}, m_base));
    else
        Status->setText(LoadText(m_base + (m_found ? HeartSearchEnded : HeartNoneFound)));
}

FoundStrap HeartDialog::chosen() const
{
    const QListWidgetItem* item = Straps->currentItem();
    if (!item)
        return {};
    return {item->data(NameRole).toString(), item->data(AddressRole).toString()};
}

std::optional<FoundStrap> askStrap(HeartStrap& strap, const FoundStrap& current, int base,
                                   int pixelsPerInch, QWidget* parent)
{
    HeartDialog dialog(strap, current, base, pixelsPerInch, parent);
    // Cancelling gives nothing, whereas accepting "No strap" gives a strap with an empty address:
    // callers must tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
