// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed file names of a character folder.
#include <QString>
#include <QStringList>

#include "app/media/Picture.h"

namespace nb {

// Every picture read of a loading, in its order; some files are read more than once.
QStringList characterPictureReads(const QString& petExt, const QString& otherExt);
// Every picture a loading reads, each once, in the order the loading first reads it.
QStringList characterPictureFiles(const QString& petExt, const QString& otherExt);
// The nineteen sound files, in the order of their labels.
QStringList characterSoundFiles();

// A picture's twin for sharp screens, of exactly twice its size: "c3.png" beside "c3@2x.png".
QString sharperTwinPath(const QString& picturePath);
// Reads a character's picture. Only for a screen whose pixel ratio is above 1 is its twin read
// too, and used in its place when it is exactly twice the size (the picture keeps its size);
// without a usable twin the picture is the file's own. Fails as reading the picture fails. Both
// reads count against the budget, but a twin that does not fit what is left of it is passed over
// as if it were not there. `like` is a picture of the same creature it resembles, which lets it
// be kept smaller (Picture::fromImage).
bool loadCharacterPicture(const QString& path, double screenRatio, Picture* out,
                          PictureBudget* budget = nullptr, const Picture& like = Picture());

}  // namespace nb
