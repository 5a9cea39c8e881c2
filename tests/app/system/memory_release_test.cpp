// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmapCache>
#include <QTimer>

#include "app/services/QtServices.h"
#include "app/ui/Form.h"
#include "support/FakeServices.h"

using namespace nb;
using namespace nb::test;

namespace {

const QString kPieceKey = QStringLiteral("a closed dialog's bevel");

// Puts a drawn piece in the toolkit's cache, as a closed dialog leaves its bevels and icons.
void leaveAPieceBehind() {
    QPixmap piece(32, 32);
    piece.fill(Qt::red);
    ASSERT_TRUE(QPixmapCache::insert(kPieceKey, piece));
}

bool pieceStillThere() {
    QPixmap found;
    return QPixmapCache::find(kPieceKey, &found);
}

// Runs the event loop until the piece is gone or ten seconds have passed.
bool pieceGoesWithinTenSeconds() {
    QElapsedTimer waited;
    waited.start();
    while (pieceStillThere() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !pieceStillThere();
}

// Runs the event loop for `ms` milliseconds.
void spin(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(MemoryRelease, EmptiesTheCacheOfDrawnPieces) {
    leaveAPieceBehind();
    ASSERT_TRUE(pieceStillThere());
    releaseUnusedMemory();
    EXPECT_FALSE(pieceStillThere());
}

// Once a modal window (a dialog, the loading, a game) has closed, what it left goes; but not
// while the next one is up, as a game is after its title card, where a release would stall a tick.
TEST(MemoryRelease, ComesOnceTheLastModalWindowHasClosed) {
    RealModalWindow window;
    Form& card = window.form;
    Form game(window.services, nullptr);

    QTimer::singleShot(0, [&] {
        leaveAPieceBehind();
        card.hide();
    });
    card.showModal();
    ASSERT_TRUE(pieceStillThere());

    // Half a second past the moment the card's closing asked for a release.
    bool duringGame = false;
    QTimer::singleShot(1500, [&] {
        duringGame = pieceStillThere();
        game.hide();
    });
    game.showModal();
    EXPECT_TRUE(duringGame) << "released while the game was up";
    EXPECT_TRUE(pieceGoesWithinTenSeconds());
}

// A menu open when a release falls due is waited out, and the release comes once it has closed.
TEST(MemoryRelease, WaitsForAnOpenMenu) {
    leaveAPieceBehind();
    QMenu menu;
    menu.addAction(QStringLiteral("Feed"));
    menu.popup(QPoint(0, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    releaseUnusedMemorySoon();
    // Half a second past the moment the release fell due.
    spin(1500);
    EXPECT_TRUE(pieceStillThere()) << "released while the menu was open";
    menu.close();
    EXPECT_TRUE(pieceGoesWithinTenSeconds());
}

}  // namespace
