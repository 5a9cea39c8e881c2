// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window takes the keyboard when it is shown, each time as the first time, whatever the
// user clicked or tabbed to before it was hidden. Keys are sent to the window, as the display
// sends them, so they reach whatever holds the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <vector>

#include "app/PetFrm.h"
#include "dialogs/AboutPet.h"
#include "dialogs/PrefFrm.h"
#include "games/GameForm.h"
#include "games/Games.h"
#include "games/Splash.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// The widget that holds the keyboard, once the window's activation has arrived. A wait that runs
// out is not an error here: the caller compares what it gets and reports the wrong widget. The
// wait ends as soon as the keyboard arrives; its deadline leaves a busy machine time.
QWidget* keyboardOnceShown(QWidget* expected) {
    (void)QTest::qWaitFor([&] { return QApplication::focusWidget() == expected; }, 10000);
    return QApplication::focusWidget();
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void typeInto(Form& form, const QString& text) {
    for (const QChar c : text) QTest::keyClick(form.widget()->windowHandle(), c.toLatin1());
}

TEST(Keyboard, EveryWindowTakesItAtEveryShowing) {
    Fixture f;
    f.pet().show();
    Program& app = *f.program;
    struct Window {
        const char* name;
        Form& form;
        QWidget* keyboard;  // where the keys go: a control, or the window itself
    };
    std::vector<Window> windows = {
        {"chooser", app.datDialog(), app.datDialog().Dir1.widget()},
        {"name", app.newName(), app.newName().Nam.widget()},
        {"preferences", app.prefFrm(), app.prefFrm().widget()},
        {"title card", app.splash(), app.splash().widget()},
    };
    ASSERT_GE(games().size(), 7u);
    for (const Game* game : games())
        windows.push_back({game->title, app.game(*game), app.game(*game).widget()});
    windows.push_back({"About", app.about(), app.about().widget()});
    windows.push_back({"About Pet", app.aboutPet(), app.aboutPet().widget()});
    for (const Window& w : windows) {
        for (int showing = 1; showing <= 3; ++showing) {
            SCOPED_TRACE(testing::Message() << w.name << ", showing " << showing);
            f.modal.push([&](Form& form) {
                EXPECT_EQ(keyboardOnceShown(w.keyboard), w.keyboard);
                // A click on the window, as on a button, takes nothing from it (the title card and
                // the About boxes close on a click).
                QTest::mouseClick(form.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
                if (form.visible()) {
                    EXPECT_EQ(QApplication::focusWidget(), w.keyboard);
                }
                form.hide();
            });
            w.form.showModal();
            // Hidden windows give back their native window once the event loop runs.
            QTest::qWait(0);
        }
    }
}

TEST(Keyboard, ChooserTakesItBackFromWhereTheUserLeftIt) {
    Fixture f;
    f.pet().show();
    DatDialog& d = f.program->datDialog();
    // Closed with its X after the keyboard had gone to the drive list, and by Create: each
    // later showing has the folder list take the keys again.
    f.modal.push([&](Form& form) {
        ASSERT_EQ(keyboardOnceShown(d.Dir1.widget()), d.Dir1.widget());
        QTest::keyClick(form.widget()->windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.Drive1.widget());
        click(d.Cancel.widget());
    });
    f.modal.push([&](Form&) {
        EXPECT_EQ(keyboardOnceShown(d.Dir1.widget()), d.Dir1.widget());
        click(d.Cancel.widget());
    });
    f.modal.push([&](Form& form) {
        EXPECT_EQ(keyboardOnceShown(d.Dir1.widget()), d.Dir1.widget());
        // Backspace in the folder list goes up a level.
        const QString before = d.Dir1.path();
        QTest::keyClick(form.widget()->windowHandle(), Qt::Key_Backspace);
        EXPECT_NE(d.Dir1.path(), before);
        click(d.Cancel.widget());
    });
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        f.pet().NewPet_Click();
        QTest::qWait(0);
        EXPECT_FALSE(d.visible());
    }
}

TEST(Keyboard, NameDialogKeepsItAfterARefusedClick) {
    Fixture f;
    f.pet().show();
    NewName& name = f.program->newName();
    for (const QString& typed : {QStringLiteral("Rex"), QStringLiteral("Fido")}) {
        SCOPED_TRACE(typed.toStdString());
        f.modal.push([&](Form& form) {
            ASSERT_EQ(keyboardOnceShown(name.Nam.widget()), name.Nam.widget());
            // OK with no name is refused; the user then types the name and presses Enter.
            click(name.OK.widget());
            ASSERT_TRUE(name.visible());
            typeInto(form, typed);
            EXPECT_EQ(name.Nam.text(), typed);
            QTest::keyClick(form.widget()->windowHandle(), Qt::Key_Return);
            EXPECT_FALSE(name.visible());
        });
        name.showModal();
        name.Nam.setText(QString());
        QTest::qWait(0);
    }
}

}  // namespace
}  // namespace nb::test
