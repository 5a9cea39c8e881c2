// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything in a character folder that is not the pet itself: game pictures and the egg.
#include <QImage>
#include <QString>

#include "look.h"

// Each picture is drawn at a size in pixels times scale: scale 2 gives the same picture with
// twice the pixels each way, for sharp screens.

// A treat or toy by name (strawberry, fly, ball, ...), on a transparent square of side px.
// Returns a null image for an unknown name.
QImage drawItem(const QString& name, const Look& look, int side, int scale);
bool knownItem(const QString& name);

QImage drawMemoryCard(const Look& look, int index, int side, int scale);  // index 0..4; 4 is the odd card
QImage drawEgg(const Look& look, int frame, QSize canvas, int scale);     // frame 0..4
QImage drawMonster(const Look& look, int index, int side, int scale);     // index 0..2
QImage drawBoom(int side, int scale);
QImage drawPetBoom(const Look& look, int side, int scale);
QImage drawShot(const QString& kind, const Look& look, int side, int scale);  // bubble, spark, goo, stinger
QImage drawBlock(const QString& kind, const Look& look, int side, int scale);
bool knownBlock(const QString& kind);
