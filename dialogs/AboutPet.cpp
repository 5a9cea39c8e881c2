// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutPet.h"

#include <QUrl>
#include <QWidget>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/media/BuiltinArt.h"
#include "dialogs/Help.h"

namespace nb {

namespace {

// Builds two small white boxes on a shared base that hides them on a key press or a click on the
// close picture. The base constructor runs first and sets the size, the close button and its
// handlers; each box then lays out its labels and raises the button above them. The pet box gets
// only its fixed captions here, while its values are written from outside. In the About box, the
// title and the maker line both open the same part of the help document.
const QString kTimes = QStringLiteral("Times New Roman");

void captionLabel(Label& label, int l, int t, int w, int h, const QString& text, unsigned colour) {
    label.setBounds(l, t, w, h);
    label.setFont({kTimes, 15.75, true});
    label.setForeColor(rgb(colour));
    label.setWordWrap(false);
    label.setCaption(text);
}

// Gives the box its look but no caption, since the value is written later by other code.
void valueBox(Label& label, int l, int t, int w, int h) {
    label.setBounds(l, t, w, h);
    label.setFont({kTimes, 15.75});
    label.setBorder(true);
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(false);
}

}  // namespace

InfoBox::InfoBox(Program& program, int widthTwips, int heightTwips, int closLeft, int closTop)
    : Form(program.services, &program.petFrm()), app(program) {
    setSize(widthTwips, heightTwips);
    setBackColor(Qt::white);
    // These two images belong to no form and only hold the two faces, so a press swaps pictures
    // without loading artwork again.
    XUp.setPicture(artwork(QStringLiteral("XUp")));
    XDown.setPicture(artwork(QStringLiteral("XDown")));
    Clos.move(closLeft, closTop);
    Clos.setPicture(XUp.picture());
    Clos.setAccessibleName(tr("Close"));
    Clos.on.mouseDown = [this](int, int, int) { Clos_MouseDown(); };
    Clos.on.mouseUp = [this](int, int, int) { Clos_MouseUp(); };
    Clos.on.click = [this] { Clos_Click(); };
}

void InfoBox::Form_KeyDown(int) {
    // The key code is ignored. Hiding keeps the box and its captions alive, so a maximum age
    // written earlier is still there at the next showing.
    hide();
}

void InfoBox::Clos_Click() {
    hide();
}

void InfoBox::Clos_MouseDown() {
    Clos.setPicture(XDown.picture());
}

void InfoBox::Clos_MouseUp() {
    Clos.setPicture(XUp.picture());
}

// ---------------------------------------------------------------------------------------------

frmAboutPet::frmAboutPet(Program& program) : InfoBox(program, 4725, 2220, 4200, 1680) {
    setWindowName(tr("About Pet"));
    captionLabel(Label1, 75, 75, 1590, 465, tr("Pet Name:"), 0xC00000);
    captionLabel(Label2, 75, 600, 1590, 390, tr("Pet Author:"), 0x00C000);
    captionLabel(Label3, 75, 1125, 2085, 465, tr("Creation Date:"), 0x0787B8);
    captionLabel(Label4, 120, 1680, 2175, 495, tr("Maximum Age:"), 0x8E14C2);
    valueBox(PetName, 1650, 75, 3015, 465);
    valueBox(PetAuthor, 1650, 600, 3015, 465);
    valueBox(PetDate, 2130, 1125, 2535, 465);
    valueBox(MaxAge, 2280, 1680, 1815, 465);
    MaxAge.setForeColor(rgb(0x404040));
    Clos.widget()->raise();
}

// ---------------------------------------------------------------------------------------------

frmAbout::frmAbout(Program& program) : InfoBox(program, 3675, 1830, 3000, 975) {
    setWindowName(tr("About Nestorby"));

    Label1.setBounds(0, -75, 3765, 765);
    Label1.setFont({kTimes, 27.75, true});
    Label1.setForeColor(rgb(0xC00000));
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setWordWrap(false);
    Label1.setCaption(QStringLiteral("Nestorby v1.0"));
    Label1.widget()->setCursor(Qt::UpArrowCursor);
    Label1.on.click = [this] { Label1_Click(); };

    Label3.setBounds(225, 525, 3315, 465);
    Label3.setFont({kTimes, 15.75});
    Label3.setForeColor(rgb(0x0787B8));
    Label3.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3.setWordWrap(false);
    Label3.setCaption(QStringLiteral("(Glimmerkin v2.0)"));

    // The box starts left of the window, but its text is right-aligned: its right edge is -150 +
    // 3090 = 2940, 60 short of the close button at 3000.
    Label2.setBounds(-150, 900, 3090, 765);
    Label2.setFont({kTimes, 14.25});
    Label2.setForeColor(rgb(0x00C000));
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setCaption(tr("Made with care by the Nestorby team"));
    Label2.widget()->setCursor(Qt::UpArrowCursor);
    Label2.on.click = [this] { Label2_Click(); };

    // Clos is a base member, built before the labels, so they would lie over it. Label3 reaches
    // down to 525 + 465 = 990 and right to 3540, across the top of the button at (3000, 975).
    Clos.widget()->raise();
}

// The program has no web site of its own; the maker's page is the part of the help document
// that tells who made the program, read in the same viewer as the rest of the help.
QString frmAbout::makerPage() {
    QUrl url = QUrl::fromLocalFile(helpDocument(services().appDir));
    url.setFragment(QStringLiteral("about"));
    return url.toString();
}

void frmAbout::Label1_Click() {
    services().shell.open(makerPage());
}

void frmAbout::Label2_Click() {
    services().shell.open(makerPage());
}

}  // namespace nb
