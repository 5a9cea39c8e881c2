// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window the program shows over another tells the desktop which one (its transient
// parent), so that the desktop centres it there and keeps it in front of that window: the one
// that showed it, which is not always the window that owns it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/services/QtServices.h"
#include "dialogs/AboutPet.h"
#include "dialogs/PrefFrm.h"
#include "games/GameForm.h"
#include "games/Splash.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"
#include "support/PlayFromButton.h"

namespace nb::test {
namespace {

QWindow* transientParentOf(QWidget* w) {
    return w && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
}

// Where each window was shown and what it was shown over, as the desktop is told.
struct Seen {
    QString window;
    QWindow* over = nullptr;
    QWindow* expected = nullptr;
    QString expectedName;
};

struct Parents : Fixture {
    std::vector<Seen> seen;
    // Notes, while the window is up, that the desktop knows it as transient for `over`.
    void note(const char* window, Form& form, Form& over, const char* overName) {
        seen.push_back({QString::fromUtf8(window), transientParentOf(form.widget()),
                        over.widget()->windowHandle(), QString::fromUtf8(overName)});
        EXPECT_EQ(form.shownOver(), over.widget()) << window;
        // Centred over that window, as far as the screen allows.
        const QPoint off = form.widget()->frameGeometry().center() - over.widget()->frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << window << " is off the centre of " << overName;
    }
};

TEST(WindowParents, EachWindowIsTransientForTheWindowItIsShownOver) {
    Parents f;
    PetFrm& p = f.pet();
    p.show();
    const QString character = f.dir.path() + QStringLiteral("/Testy");
    writeCharacter(character);
    DatDialog& chooser = f.program->datDialog();

    // New Pet: the chooser over the main window; the loading and the name dialog over the
    // chooser that shows them.
    f.modal.push([&](Form& form) {
        f.note("chooser", form, p, "main window");
        chooser.Dir1.setPath(character);
        chooser.Load_Click();
    });
    f.modal.push([&](Form& form) {
        f.note("loading from the chooser", form, chooser, "chooser");
        static_cast<StatusBar&>(form).Timer1_Timer();
    });
    f.modal.push([&](Form& form) {
        f.note("name dialog", form, chooser, "chooser");
        auto& name = static_cast<NewName&>(form);
        name.Nam.setText(QStringLiteral("Rex"));
        name.OK_Click();
    });
    p.NewPet_Click();
    ASSERT_EQ(p.PetsName.caption(), QStringLiteral("Rex"));

    // Load Pet: the same loading window, now over the main window.
    const QString saved = f.dir.path() + QStringLiteral("/rex.pet");
    f.dialogs.files.push_back(saved);
    p.SavePet_Click();
    f.dialogs.answers.push_back(MsgAnswer::No);
    f.dialogs.files.push_back(saved);
    f.modal.push([&](Form& form) {
        f.note("loading from the main window", form, p, "main window");
        static_cast<StatusBar&>(form).Timer1_Timer();
    });
    p.LoadPet_Click();

    // A game: its title card and its window over the main window.
    p.Age.setCaption(QStringLiteral("10"));
    f.random.fallback = 0.5;
    f.modal.push([&](Form& form) {
        f.note("title card", form, p, "main window");
        static_cast<frmSplash&>(form).Timer1_Timer();
    });
    f.modal.push([&](Form& form) {
        f.note("game", form, p, "main window");
        static_cast<GameForm&>(form).Clos_Click();
    });
    p.Food_Click();

    // The Edit and Help menus' windows.
    f.modal.push([&](Form& form) {
        f.note("preferences", form, p, "main window");
        form.hide();
    });
    p.Prefs_Click();
    f.modal.push([&](Form& form) {
        f.note("About box", form, p, "main window");
        form.hide();
    });
    p.About_Click();
    f.modal.push([&](Form& form) {
        f.note("About Pet box", form, p, "main window");
        form.hide();
    });
    p.AboutPet_Click();

    // Telling the desktop about a window gave none of the main window's controls a native
    // window of its own.
    for (Image* control : {&p.Pet, &p.Food, &p.File, &p.Clos})
        EXPECT_FALSE(control->widget()->internalWinId()) << control->accessibleName().toStdString();

    ASSERT_EQ(f.seen.size(), 9u);
    for (const Seen& s : f.seen) {
        EXPECT_NE(s.expected, nullptr) << s.window.toStdString();
        EXPECT_EQ(s.over, s.expected)
            << s.window.toStdString() << " should be over the " << s.expectedName.toStdString();
    }
}

// The toolkit's own boxes and file dialogs: a message box over the window that asks, which is
// the modal window in front or else the main window; a file dialog over its owner.
TEST(WindowParents, MessageBoxesAndFileDialogsStandOverTheWindowThatAsks) {
    Fixture f;
    PetFrm& p = f.pet();
    p.show();
    QtDialogs qtDialogs;
    Dialogs& dialogs = qtDialogs;
    // Closes the toolkit's box or dialog once it is up, after noting what it is transient for.
    auto closeWhenUp = [](QWindow** over) {
        QTimer::singleShot(0, [over] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no box came up";
            *over = transientParentOf(dialog);
            dialog->reject();
        });
    };

    QWindow* over = nullptr;
    closeWhenUp(&over);
    dialogs.msgBox(QStringLiteral("From the main window"));
    EXPECT_EQ(over, p.widget()->windowHandle()) << "a message box with no other window up";

    DatDialog& chooser = f.program->datDialog();
    f.modal.push([&](Form&) {
        over = nullptr;
        closeWhenUp(&over);
        dialogs.msgBox(QStringLiteral("From the chooser"));
        EXPECT_EQ(over, chooser.widget()->windowHandle()) << "a message box from the chooser";
        chooser.Cancel_Click();
    });
    p.NewPet_Click();

    for (bool save : {false, true}) {
        over = nullptr;
        closeWhenUp(&over);
        const auto chosen = save ? dialogs.saveFile(&p, p.PetDog.filter, f.dir.path())
                                 : dialogs.openFile(&p, p.PetDog.filter, f.dir.path());
        EXPECT_FALSE(chosen.has_value());
        EXPECT_EQ(over, p.widget()->windowHandle()) << (save ? "save dialog" : "open dialog");
    }
}

}  // namespace
}  // namespace nb::test
