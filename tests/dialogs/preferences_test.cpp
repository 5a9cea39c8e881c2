// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "app/PetFrm.h"
#include "dialogs/PrefFrm.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

struct Prefs : Fixture {
    PrefFrm& prefs() { return program->prefFrm(); }
    // What the dialog shows: the four bars and the four numbers beside them.
    struct Shown {
        int smin, smax, amin, amax;
        QString soundMin, soundMax, animateMin, animateMax;
    };
    Shown shown() {
        PrefFrm& p = prefs();
        return {p.Smin.value(),       p.Smax.value(),       p.Amin.value(),         p.Amax.value(),
                p.SoundMin.caption(), p.SoundMax.caption(), p.AnimateMin.caption(), p.AnimateMax.caption()};
    }
    // Opens the dialog from the menu; the driver plays it and must close it.
    void open(std::function<void(PrefFrm&)> driver) {
        modal.push([driver](Form& form) { driver(static_cast<PrefFrm&>(form)); });
        pet().Prefs_Click();
    }
    void pressOK() { static_cast<QPushButton*>(prefs().Command1.widget())->click(); }
};

void expectShown(const Prefs::Shown& s, int smin, int smax, int amin, int amax) {
    EXPECT_EQ(s.smin, smin);
    EXPECT_EQ(s.smax, smax);
    EXPECT_EQ(s.amin, amin);
    EXPECT_EQ(s.amax, amax);
    // Every number beside a bar is that bar's value.
    EXPECT_EQ(s.soundMin, QString::number(smin));
    EXPECT_EQ(s.soundMax, QString::number(smax));
    EXPECT_EQ(s.animateMin, QString::number(amin));
    EXPECT_EQ(s.animateMax, QString::number(amax));
}

struct CouplingCase {
    const char* name;
    bool sound;    // the sound pair, else the animation pair
    int min, max;  // the pair before the move
    bool moveMin;  // which bar the move sets
    int to;
    int expectMin, expectMax;
};

TEST(Preferences, EachBarKeepsItsMinimumBelowItsMaximum) {
    const CouplingCase cases[] = {
        {"min up onto max pushes max", false, 4, 5, true, 5, 5, 6},
        {"max down onto min pushes min", false, 4, 5, false, 4, 3, 4},
        {"min at its top", false, 1, 5, true, 10, 10, 11},
        {"max at its bottom", false, 7, 9, false, 2, 1, 2},
        {"no crossing, no coupling", false, 2, 9, true, 8, 8, 9},
        {"sound min up onto max", true, 4, 5, true, 5, 5, 6},
        {"sound max down onto min", true, 4, 5, false, 4, 3, 4},
        {"sound min at its top", true, 1, 5, true, 10, 10, 11},
    };
    for (const CouplingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs f;
        PrefFrm& p = f.prefs();
        ScrollBar& lo = c.sound ? p.Smin : p.Amin;
        ScrollBar& hi = c.sound ? p.Smax : p.Amax;
        hi.setValue(c.max);
        lo.setValue(c.min);
        ASSERT_EQ(lo.value(), c.min);
        ASSERT_EQ(hi.value(), c.max);
        (c.moveMin ? lo : hi).setValue(c.to);
        // The other pair keeps the values the dialog starts with.
        if (c.sound)
            expectShown(f.shown(), c.expectMin, c.expectMax, 1, 5);
        else
            expectShown(f.shown(), 1, 5, c.expectMin, c.expectMax);
    }
}

// A left click on a bar's widget at a height in pixels from its top.
void clickBar(ScrollBar& bar, int y) {
    QWidget* w = bar.widget();
    const QPointF at(w->width() / 2.0, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

TEST(Preferences, TheUpperArrowRaisesAndEveryStepIsOne) {
    Prefs f;
    PrefFrm& p = f.prefs();
    p.Amax.setValue(5);
    p.Amin.setValue(4);
    const int h = p.Amin.widget()->height();
    clickBar(p.Amin, 2);  // the up arrow
    expectShown(f.shown(), 1, 5, 5, 6);
    clickBar(p.Amin, h - 2);  // the down arrow
    expectShown(f.shown(), 1, 5, 4, 6);
    p.Amin.scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a page down
    expectShown(f.shown(), 1, 5, 3, 6);
    p.Amin.scrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);  // the top end is the largest
    expectShown(f.shown(), 1, 5, 10, 11);
}

struct OpeningCase {
    const char* name;
    int petAmin, petAmax, petSmin, petSmax;
    int amin, amax, smin, smax;  // shown, and written back by OK
};

TEST(Preferences, OpeningShowsTheSettingsRepairedAndOkWritesThemBack) {
    const OpeningCase cases[] = {
        {"in order", 2, 9, 3, 7, 2, 9, 3, 7},
        {"equal pairs", 5, 5, 5, 5, 5, 6, 5, 6},
        {"minimums above maximums", 7, 3, 9, 4, 7, 8, 9, 10},
        {"minimum at the top of its range", 10, 10, 10, 10, 10, 11, 10, 11},
        // A saved pet may bring anything; the bars can only show their own ranges.
        {"out of range", 0, 50, -4, 99, 1, 20, 1, 20},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs f;
        PetFrm& pet = f.pet();
        pet.Amin = c.petAmin;
        pet.Amax = c.petAmax;
        pet.Smin = c.petSmin;
        pet.Smax = c.petSmax;
        f.open([&](PrefFrm&) {
            EXPECT_TRUE(f.prefs().visible());
            expectShown(f.shown(), c.smin, c.smax, c.amin, c.amax);
            f.pressOK();
        });
        EXPECT_FALSE(f.prefs().visible());
        EXPECT_EQ(pet.Amin, c.amin);
        EXPECT_EQ(pet.Amax, c.amax);
        EXPECT_EQ(pet.Smin, c.smin);
        EXPECT_EQ(pet.Smax, c.smax);
    }
}

TEST(Preferences, BarsLeftHighByAnEarlierOpeningFollowLowerSettings) {
    Prefs f;
    PetFrm& pet = f.pet();
    pet.Amin = 8;
    pet.Amax = 9;
    f.open([&](PrefFrm&) { f.pressOK(); });
    pet.Amin = 1;
    pet.Amax = 2;
    f.open([&](PrefFrm&) {
        expectShown(f.shown(), 1, 5, 1, 2);
        f.pressOK();
    });
    EXPECT_EQ(pet.Amin, 1);
    EXPECT_EQ(pet.Amax, 2);
}

TEST(Preferences, TheCheckBoxKeepsItsOwnStateAndSetsTheFlag) {
    Prefs f;
    PetFrm& pet = f.pet();
    QCheckBox* box = f.prefs().Sound.checkBox();
    pet.Timer4.setTag(QStringLiteral("Off"));  // as a saved pet may bring it
    f.open([&](PrefFrm& p) {
        EXPECT_TRUE(p.Sound.value());  // checked the first time, whatever the flag
        EXPECT_TRUE(box->isChecked());
        box->click();
        f.pressOK();
    });
    EXPECT_FALSE(f.prefs().Sound.value());
    EXPECT_EQ(pet.Timer4.tag(), "Off");

    pet.Timer4.setTag(QStringLiteral("On"));
    f.open([&](PrefFrm& p) {
        EXPECT_FALSE(p.Sound.value());  // as it was closed, not as the flag says
        EXPECT_FALSE(box->isChecked());
        f.pressOK();
    });
    EXPECT_EQ(pet.Timer4.tag(), "Off");

    f.open([&](PrefFrm&) {
        box->click();
        f.pressOK();
    });
    EXPECT_EQ(pet.Timer4.tag(), "On");
}

struct FlagCase {
    bool checked;
    const char* age;
    const char* maxAge;
    const char* flag;
};

TEST(Preferences, OkSilencesAPetPastItsMaximumAge) {
    const FlagCase cases[] = {
        {true, "10", "100", "On"},   {false, "10", "100", "Off"},  {true, "100", "100", "On"},
        {true, "101", "100", "Off"}, {false, "101", "100", "Off"}, {true, "0", "", "On"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checked << " age " << c.age << " max " << c.maxAge);
        Prefs f;
        f.pet().Age.setCaption(QString::fromLatin1(c.age));
        f.pet().Age.setTag(QString::fromLatin1(c.maxAge));
        f.open([&](PrefFrm& p) {
            p.Sound.setValue(c.checked);
            p.Command1_Click();
        });
        EXPECT_EQ(f.pet().Timer4.tag(), c.flag);
    }
}

}  // namespace
}  // namespace nb::test
