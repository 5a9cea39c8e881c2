// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrefFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/Numbers.h"

namespace nb {

namespace {

// Edits two ranges of seconds, for sounds and for moves, and a sound switch, and copies them to
// the main window only on OK. A change of a bar, by the user or by the program, runs a handler
// that shows the number and, if needed, pushes the partner bar to keep the minimum below the
// maximum. The constructor lays everything out and sets the handlers last. The caller loads the
// bars with the current ranges before showing the dialog.
const FontSpec kFont{QStringLiteral("Times New Roman"), 15.75};

// The width is fixed at 390, so a bar placed 375 to the right of the box overlaps its edge by 15:
// 75 + 375 = 450 and 1275 + 375 = 1650.
void numberBox(Label& label, int l, int t, const QString& caption) {
    label.setBounds(l, t, 390, 465);
    label.setBorder(true);
    label.setAlignment(Qt::AlignCenter);
    label.setFont(kFont);
    label.setWordWrap(false);
    label.setCaption(caption);
}

void plainLabel(Label& label, int l, int t, int w, int h, const QString& caption, Qt::Alignment a) {
    label.setBounds(l, t, w, h);
    label.setAlignment(a);
    label.setFont(kFont);
    label.setWordWrap(false);
    label.setCaption(caption);
}

void heading(Label& label, int t, const QString& caption, unsigned colour) {
    FontSpec font = kFont;
    font.underline = true;
    label.setBounds(75, t, 2940, 390);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setFont(font);
    label.setForeColor(rgb(colour));
    label.setWordWrap(false);
    label.setCaption(caption);
}

}  // namespace

PrefFrm::PrefFrm(Program& program) : Form(program.services, &program.petFrm()), app(program) {
    setSize(3015, 2490);
    setWindowName(tr("Preferences"));
    setBackColor(Qt::white);

    heading(Label1, 75, tr("Play new sound every"), 0xC00000);
    // This must match the bar's starting value. Setting a bar to the value it already has runs no
    // handler, so a wrong caption here would stay on show.
    numberBox(SoundMin, 75, 525, QStringLiteral("1"));
    Smin.setBounds(450, 525, 165, 465);
    plainLabel(Label3, 675, 525, 540, 465, tr("to"), Qt::AlignHCenter | Qt::AlignTop);
    numberBox(SoundMax, 1275, 525, QStringLiteral("5"));
    Smax.setBounds(1650, 525, 165, 465);
    plainLabel(Label5, 1950, 525, 1065, 390, tr("seconds"), Qt::AlignLeft | Qt::AlignTop);

    heading(Label2, 1125, tr("Animate Pet Every"), 0x0787B8);
    numberBox(AnimateMin, 75, 1575, QStringLiteral("1"));
    Amin.setBounds(450, 1575, 165, 465);
    plainLabel(Label6, 675, 1575, 540, 465, tr("to"), Qt::AlignHCenter | Qt::AlignTop);
    numberBox(AnimateMax, 1275, 1575, QStringLiteral("5"));
    Amax.setBounds(1650, 1575, 165, 465);
    plainLabel(Label8, 1950, 1575, 1065, 465, tr("seconds"), Qt::AlignLeft | Qt::AlignTop);

    FontSpec underlined = kFont;
    underlined.underline = true;
    Sound.setBounds(0, 2100, 2010, 390);
    Sound.setFont(underlined);
    Sound.setForeColor(rgb(0x00C000));
    Sound.setBackColor(Qt::white);
    Sound.setValue(true);

    Command1.setBounds(2070, 2100, 945, 390);
    Command1.setFont(kFont);
    Command1.setBackColor(rgb(0xF9F977));
    Command1.onClick = [this] { Command1_Click(); };

    Smin.setAccessibleName(tr("Fewest seconds between sounds"));
    Smax.setAccessibleName(tr("Most seconds between sounds"));
    Amin.setAccessibleName(tr("Fewest seconds between moves"));
    Amax.setAccessibleName(tr("Most seconds between moves"));
    Smin.onChange = [this] { Smin_Change(); };
    Smax.onChange = [this] { Smax_Change(); };
    Amin.onChange = [this] { Amin_Change(); };
    Amax.onChange = [this] { Amax_Change(); };
}

namespace {

// Each change shows its number first and then keeps the minimum below the maximum; moving the
// other bar runs that bar's change in turn.
void barChanged(Label& number, ScrollBar& moved, ScrollBar& min, ScrollBar& max) {
    number.setCaption(str(moved.value()));
    // With both bars at 5 after the minimum moved, the maximum goes to 6; its own handler shows 6,
    // finds 5 < 6 and stops. The push is never clamped: minimums run from 1 to 10 and maximums
    // from 2 to 20, so the maximum is pushed to 11 at most and the minimum to 1 at least.
    if (min.value() < max.value()) return;
    if (&moved == &min)
        max.setValue(min.value() + 1);
    else
        min.setValue(max.value() - 1);
}

}  // namespace

void PrefFrm::Smin_Change() {
    // The moved bar is passed again as one of the pair, because barChanged tells which end moved
    // by comparing addresses.
    barChanged(SoundMin, Smin, Smin, Smax);
}
void PrefFrm::Smax_Change() {
    barChanged(SoundMax, Smax, Smin, Smax);
}
void PrefFrm::Amin_Change() {
    barChanged(AnimateMin, Amin, Amin, Amax);
}
void PrefFrm::Amax_Change() {
    barChanged(AnimateMax, Amax, Amin, Amax);
}

void PrefFrm::Command1_Click() {
    PetFrm& pet = app.petFrm();
    // No check is needed here, as the handlers have already kept each minimum below its maximum.
    pet.Amax = Amax.value();
    pet.Amin = Amin.value();
    pet.Smax = Smax.value();
    pet.Smin = Smin.value();
    // This comes before the age test, which can only switch sounds off. The test is strict: with a
    // maximum of 100, a pet aged 100 still follows the box and one aged 101 is silent.
    pet.setSoundsOn(Sound.value());
    // A pet that has outlived its maximum age stays silent whatever the box says.
    if (pet.maxAge() < pet.age()) pet.setSoundsOn(false);
    hide();
}

}  // namespace nb
