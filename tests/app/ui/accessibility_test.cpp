// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QSet>
#include <QWidget>
#include <map>

#include "app/PetFrm.h"
#include "app/Translations.h"
#include "dialogs/PrefFrm.h"
#include "games/GameForm.h"
#include "games/Games.h"
#include "games/gobbles/FeedFrm.h"
#include "pets/DatDialog.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// Reads the program's windows through Qt's accessibility interfaces, as a screen reader would, and
// checks the names, roles, states, values and actions found there. Each test builds its own
// Fixture, takes a form from it and finds controls by their accessible name, so a wrong or missing
// name already fails the lookup. Checks then run in two directions: some change a form's member,
// such as a height or a caption, and read the result through the interface; others act through the
// interface and read the members or the recorded popups.
QAccessibleInterface* accessibleOf(Form& form) {
    return QAccessible::queryAccessibleInterface(form.widget());
}

// The window's children by name, the first of each name.
std::map<QString, QAccessibleInterface*> childrenByName(QAccessibleInterface* window) {
    std::map<QString, QAccessibleInterface*> named;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* c = window->child(i);
        const QString name = c->text(QAccessible::Name);
        // A nameless child is left out, and emplace keeps the entry already there, so with two
        // children of one name the later one is dropped without notice.
        if (!name.isEmpty()) named.emplace(name, c);
    }
    return named;
}

QAccessibleInterface* named(Form& form, const QString& name) {
    // The map is built anew on every call, so a lookup after a caption change finds the new name.
    // It holds plain pointers only, and the interface returned outlives it.
    const auto children = childrenByName(accessibleOf(form));
    const auto it = children.find(name);
    // A missing name gives null rather than a failure here, so callers assert on the result before
    // they use it.
    return it == children.end() ? nullptr : it->second;
}

// Qt names a window from its title only once it is shown (Qt 6.4 did before, 6.11 does not), and
// a screen reader only meets shown windows: a test that reads a window's name shows it first.
TEST(Accessibility, MainWindowNamesEveryControlWithItsRole) {
    Fixture f;
    f.pet().show();
    QAccessibleInterface* window = accessibleOf(f.pet());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Nestorby");

    // Each control of the main window has a name of its own.
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) names << window->child(i)->text(QAccessible::Name);
    // Several children may have no name at all; left in, their empty strings would count as
    // duplicates of each other.
    names.removeAll(QString());
    // A set folds equal names together: "Pet", "Pet", "Age" would give 3 in the list against 2 in
    // the set. This has to work on the raw list, because childrenByName has already dropped
    // repeats.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size())
        << names.join(", ").toStdString();

    const auto children = childrenByName(window);
    const std::pair<const char*, QAccessible::Role> expected[] = {
        {"Food", QAccessible::Button},
        {"Sleep", QAccessible::Button},
        {"Happiness", QAccessible::Button},
        {"Health", QAccessible::Button},
        {"File", QAccessible::Button},
        {"Edit", QAccessible::Button},
        {"Help", QAccessible::Button},
        {"Minimize", QAccessible::Button},
        {"Exit", QAccessible::Button},
        {"Food meter", QAccessible::ProgressBar},
        {"Rest meter", QAccessible::ProgressBar},
        {"Happiness meter", QAccessible::ProgressBar},
        {"Health meter", QAccessible::ProgressBar},
        {"Age", QAccessible::StaticText},
        {"Nestorby", QAccessible::StaticText},  // the pet's name, before there is a pet
        {"Pet", QAccessible::Graphic},
    };
    for (const auto& [name, role] : expected) {
        const auto it = children.find(name);
        // This must end the test, since the next line would otherwise dereference the end
        // iterator.
        ASSERT_NE(it, children.end()) << name;
        EXPECT_EQ(it->second->role(), role) << name;
    }
    // The tool tip is the description where it says more than the name.
    EXPECT_EQ(children.at("Food")->text(QAccessible::Description), "Hunger");
    EXPECT_EQ(children.at("File")->text(QAccessible::Description), "Load, Save, or Create a New Pet");
    EXPECT_EQ(children.at("Age")->text(QAccessible::Value), "0");

    // Widgets and drawn meters alike are children the tree can be walked both ways through.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* c = window->child(i);
        EXPECT_EQ(window->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), window);
    }
}

TEST(Accessibility, ButtonsSayWhetherTheyWorkAndCanBePressed) {
    Fixture f;
    PetFrm& p = f.pet();
    QAccessibleInterface* food = named(p, "Food");
    QAccessibleInterface* file = named(p, "File");
    ASSERT_TRUE(food && file);
    EXPECT_TRUE(food->state().disabled);  // no pet yet
    EXPECT_FALSE(file->state().disabled);
    // The interfaces fetched above are kept across this call, so the check that follows also shows
    // that the state is read afresh and not stored at lookup.
    p.SetCareButtons(true);
    EXPECT_FALSE(food->state().disabled);

    // Pressing through the accessibility interface is a click: File pops up its menu.
    ASSERT_TRUE(file->actionInterface());
    EXPECT_EQ(file->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    file->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Delivers events still queued by the press before the popups are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(f.dialogs.popups.size(), 1u);
    EXPECT_EQ(f.dialogs.popups[0].caption, "File");
    // A disabled button cannot be pressed that way either.
    named(p, "Edit")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    // Still the one popup from File; had the press on Edit worked, there would be 2.
    EXPECT_EQ(f.dialogs.popups.size(), 1u);
    // Pictures that are not buttons offer nothing to press.
    EXPECT_TRUE(named(p, "Pet")->actionInterface()->actionNames().isEmpty());
}

TEST(Accessibility, MetersSayHowFullTheyAreInPercent) {
    struct Case {
        int height;
        int percent;
    };
    // The expected figures are the height as a share of 2500, rounded to the nearest percent and
    // held within 0 to 100: 1237 is 49.48 and gives 49, 1238 is 49.52 and gives 50, while -40
    // gives 0 and 99999 gives 100.
    const Case cases[] = {{2505, 100}, {2500, 100}, {1250, 50}, {1237, 49},  {1238, 50},
                          {100, 4},    {0, 0},      {-40, 0},   {99999, 100}};
    Fixture f;
    PetFrm& p = f.pet();
    // Pointers let the loop resize the window's own meters. The first entry spells out std::pair
    // because the element type is deduced from it; the bare braces after it rely on that.
    for (auto [meter, name] : {std::pair{&p.Hungry, "Food meter"},
                               {&p.Tired, "Rest meter"},
                               {&p.Joy, "Happiness meter"},
                               {&p.Healthy, "Health meter"}}) {
        QAccessibleInterface* i = named(p, name);
        ASSERT_TRUE(i && i->valueInterface()) << name;
        EXPECT_EQ(i->valueInterface()->minimumValue().toInt(), 0);
        EXPECT_EQ(i->valueInterface()->maximumValue().toInt(), 100);
        for (const Case& c : cases) {
            meter->setHeight(c.height);
            EXPECT_EQ(i->valueInterface()->currentValue().toInt(), c.percent) << name << " at " << c.height;
            EXPECT_EQ(i->text(QAccessible::Value), QString::number(c.percent) + "%");
        }
        // Where the bar is drawn, there the meter is.
        const QPoint inside = p.widget()->mapToGlobal(QPoint(px(meter->left()) + 5, px(meter->top()) + 5));
        // The last case left the height at 99999; half full, the bar has an ordinary size again
        // for the hit test.
        meter->setHeight(1250);
        // childAt takes screen coordinates, hence the mapping to global above. The comparison is
        // of pointers: the very interface found by name must come back.
        EXPECT_EQ(accessibleOf(p)->childAt(inside.x(), inside.y()), i) << name;
    }
}

TEST(Accessibility, AgeSaysTheAgeAndTheMaximum) {
    Fixture f;
    PetFrm& p = f.pet();
    // The caption carries the age and the tag the maximum, both as text, which the value interface
    // must turn into the numbers 12 and 30.
    p.Age.setCaption("12");
    p.Age.setTag("30");
    QAccessibleInterface* age = named(p, "Age");
    ASSERT_TRUE(age && age->valueInterface());
    EXPECT_EQ(age->valueInterface()->currentValue().toInt(), 12);
    EXPECT_EQ(age->valueInterface()->maximumValue().toInt(), 30);
    EXPECT_EQ(age->text(QAccessible::Value), "12");
    // The pet's name is read as the label's text.
    p.PetsName.setCaption("Whiskers");
    EXPECT_TRUE(named(p, "Whiskers"));
}

TEST(Accessibility, EveryGameWindowHasANamedCloseButton) {
    Fixture f;
    Program& app = *f.program;
    // Without this an empty list of games would let the loop pass with nothing checked.
    ASSERT_GE(games().size(), 7u);
    for (const Game* game : games()) {
        QAccessibleInterface* close = named(app.game(*game), "Close");
        ASSERT_TRUE(close) << game->title;
        EXPECT_EQ(close->role(), QAccessible::Button);
        EXPECT_EQ(close->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
}

TEST(Accessibility, ChooserListsAndButtonsAreNamed) {
    Fixture f;
    DatDialog& chooser = f.program->datDialog();
    chooser.show();
    EXPECT_EQ(accessibleOf(chooser)->role(), QAccessible::Dialog);
    EXPECT_EQ(accessibleOf(chooser)->text(QAccessible::Name), "New Pet");
    // Names are matched exactly, so the double spaces in the button's name count.
    const std::pair<const char*, QAccessible::Role> expected[] = {
        {"Folders", QAccessible::List},
        {"Drives", QAccessible::ComboBox},
        {"Close", QAccessible::Button},
        {"Create  Current  Pet", QAccessible::Button},
        {"No pet found in this directory", QAccessible::StaticText},
    };
    for (const auto& [name, role] : expected) {
        QAccessibleInterface* i = named(chooser, name);
        ASSERT_TRUE(i) << name;
        EXPECT_EQ(i->role(), role) << name;
    }
}

TEST(Accessibility, PreferenceBarsAreSpinButtonsWithTheProgramsValues) {
    Fixture f;
    PrefFrm& prefs = f.program->prefFrm();
    // One bar comes from the sound settings and the other from the move settings, one a minimum
    // and one a maximum, so both groups and both ends are covered.
    QAccessibleInterface* smin = named(prefs, "Fewest seconds between sounds");
    QAccessibleInterface* amax = named(prefs, "Most seconds between moves");
    ASSERT_TRUE(smin && amax && smin->valueInterface() && amax->valueInterface());
    EXPECT_EQ(smin->role(), QAccessible::SpinBox);
    EXPECT_EQ(smin->valueInterface()->currentValue().toInt(), 1);
    EXPECT_EQ(smin->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(smin->valueInterface()->maximumValue().toInt(), 10);
    EXPECT_EQ(amax->valueInterface()->minimumValue().toInt(), 2);
    EXPECT_EQ(amax->valueInterface()->maximumValue().toInt(), 20);

    // Setting a value is a change like a click on the bar: the number and the coupling follow.
    smin->valueInterface()->setCurrentValue(5);
    EXPECT_EQ(prefs.Smin.value(), 5);
    EXPECT_EQ(prefs.SoundMin.caption(), "5");
    // The coupling keeps the maximum above the minimum: with the minimum set to 5, the maximum
    // stands at 6.
    EXPECT_EQ(prefs.Smax.value(), 6);
    amax->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(prefs.Amax.value(), 6);
    EXPECT_EQ(prefs.AnimateMax.caption(), "6");
}

TEST(Accessibility, NamesAndValuesSpeakTheUsersLanguage) {
    // Declared before the fixture so that the language is in place when the program's windows are
    // built; being first, it is also destroyed last.
    const Translations german(QLocale(QLocale::German, QLocale::Germany));
    Fixture f;
    PetFrm& p = f.pet();
    for (const char* name :
         {"Futter", "Schlafen", "Glück", "Gesundheit", "Datei", "Ändern", "Hilfe", "Minimieren", "Beenden",
          "Futteranzeige", "Ruheanzeige", "Glücksanzeige", "Gesundheitsanzeige", "Alter"})
        EXPECT_TRUE(named(p, name)) << name;
    p.Hungry.setHeight(1250);
    // German puts a no-break space before the percent sign, so the text differs from the English
    // "50%" in more than its words.
    EXPECT_EQ(named(p, "Futteranzeige")->text(QAccessible::Value), QString::fromUtf8("50\u00a0%"));
    // A game window and the chooser show that the translation reaches beyond the main window.
    EXPECT_TRUE(named(f.program->game<FeedFrm>(), "Schließen"));
    EXPECT_TRUE(named(f.program->datDialog(), "Ordner"));
}

}  // namespace
}  // namespace nb::test
