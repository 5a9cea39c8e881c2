// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A grown, awake pet with a loaded character (so the game windows hold their pictures and the
// sound labels their paths), and helpers that act on widgets as the toolkit's events would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <array>

#include "app/PetFrm.h"
#include "games/GameForm.h"
#include "games/Games.h"
#include "games/Splash.h"
#include "support/FakeServices.h"
#include "support/LivingPet.h"

namespace nb::test {

struct GrownPet : LivingPet {
    GrownPet() { setMeters(2000, 2000, 2000, 2000); }
    // The draw that makes a care button pick n (Happy draws from 0, the others from 1).
    static double drawFor(int n, bool fromZero) { return (n - (fromZero ? 0 : 1) + 0.5) / 180.0; }
};

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left click that starts at one point of a widget and ends at another (pixels, widget
// coordinates); the release goes to the pressed widget, as the mouse grab would send it.
inline void pressAndRelease(QWidget* w, QPoint down, QPoint up) {
    sendMouse(w, QEvent::MouseButtonPress, down);
    sendMouse(w, QEvent::MouseButtonRelease, up);
}

inline void pressKey(QWidget* w, int qtKey) {
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace nb::test
