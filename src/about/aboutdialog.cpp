// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/aboutdialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "about/bevelpanel.h"
#include "about/programpicture.h"
#include "core/scaling.h"
#include "core/colors.h"
#include "core/face.h"
#include "messages/messagebox.h"

namespace {

// A design size: like the rectangles given to place, it is scaled to pixelsPerInch before use.
constexpr QSize ClientSize(450, 349);
constexpr int AddressFontPixels = 12; // 9 points

} // namespace

TAboutDialog::TAboutDialog(int pixelsPerInch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pixelsPerInch(pixelsPerInch)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About"));
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    // Rectangles are relative to the control's parent, so those inside Panel1 count from the
    // panel's corner, not the dialog's.
    const auto place = [pixelsPerInch](QWidget* control, const char* name, const QRect& design) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(scaledRect(design, pixelsPerInch));
    };
    // Set before the children are made, so that the copy Label3->font() returns below already has
    // this face.
    setFont(windowFace(pixelsPerInch));
    // The children inherit this palette; Label3 alone replaces the text colour with its own.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    setFixedSize(scaled(ClientSize.width()), scaled(ClientSize.height()));

    Panel1 = new BevelPanel(this);
    place(Panel1, "Panel1", {10, 10, 431, 293});
    ProgramIcon = new QLabel(Panel1);
    place(ProgramIcon, "ProgramIcon", {8, 6, 55, 47});
    // Stretches the picture to the label's scaled 55 by 47 box; otherwise it would be drawn at its
    // own size.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(programPicture());
    // The program's picture, named for a screen reader by the program it stands for.
    ProgramIcon->setAccessibleName(ApplicationTitle);

    ProductName = new QLabel(QStringLiteral("Product Name"), Panel1);
    // Zero width and height fix only the corner; the adjustSize loop below gives the labels their
    // size.
    place(ProductName, "ProductName", {74, 6, 0, 0});
    VersionLabel = new QLabel(QStringLiteral("Version"), Panel1);
    place(VersionLabel, "VersionLabel", {74, 30, 0, 0});
    ProgrammingLabel = new QLabel(QStringLiteral("Programming"), Panel1);
    place(ProgrammingLabel, "ProgrammingLabel", {10, 56, 0, 0});
    Label2 = new QLabel(QStringLiteral("e-mail:"), Panel1);
    place(Label2, "Label2", {10, 70, 0, 0});
    Label3 = new QLabel(u' ' + ContactAddress, Panel1);
    place(Label3, "Label3", {44, 70, 0, 0});
    QFont address = Label3->font();
    address.setPixelSize(scaled(AddressFontPixels));
    Label3->setFont(address);
    QPalette navy = Label3->palette();
    navy.setColor(QPalette::WindowText, QColor(Colors::Navy));
    Label3->setPalette(navy);
    // Runs after Label3 has its final font, since adjustSize measures the text in the font then
    // set.
    for (QLabel* label : {ProductName, VersionLabel, ProgrammingLabel, Label2, Label3})
        label->adjustSize();

    AboutMemo = new QPlainTextEdit(Panel1);
    place(AboutMemo, "AboutMemo", {8, 86, 415, 201});
    AboutMemo->setReadOnly(true);
    AboutMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AboutMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AboutMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only text still takes the keyboard, to scroll and to select.
    AboutMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // A child of the dialog, below the panel: the panel ends at 10 + 293 = 303, the button spans
    // 314 to 339 of the 349 high client area.
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    place(OKButton, "OKButton", {197, 314, 75, 25});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(AboutMemo, OKButton);
}

// The label keeps its top left corner and grows or shrinks to the right and downwards.
void TAboutDialog::setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void TAboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QRect available = screen()->availableGeometry();
    // Subtracting the dialog's own centre turns the screen's centre into a top left corner: for
    // 1920 by 1040 available at the origin and a 450 by 349 dialog, (959, 519) - (224, 174) =
    // (735, 345).
    move(available.center() - rect().center());
}
