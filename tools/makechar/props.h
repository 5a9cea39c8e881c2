#pragma once
// Everything in a character folder that is not the pet itself: game pictures and the egg.
#include <QImage>
#include <QString>

#include "look.h"

// A treat or toy by name (strawberry, fly, ball, ...), on a transparent square of side px.
// Returns a null image for an unknown name.
QImage drawItem(const QString& name, const Look& look, int side);
bool knownItem(const QString& name);

QImage drawMemoryCard(const Look& look, int index, int side);   // index 0..4; 4 is the odd card
QImage drawEgg(const Look& look, int frame, QSize canvas);       // frame 0..4
QImage drawMonster(const Look& look, int index, int side);       // index 0..2
QImage drawBoom(int side);
QImage drawPetBoom(const Look& look, int side);
QImage drawShot(const QString& kind, const Look& look, int side); // bubble, spark, goo, stinger
QImage drawBlock(const QString& kind, const Look& look, int side);
bool knownBlock(const QString& kind);
