#pragma once
// The fixed file names of a character folder.
#include <QString>
#include <QStringList>

namespace nb {

// Every picture read of a loading, in its order; some files are read more than once.
QStringList characterPictureReads(const QString& petExt, const QString& otherExt);
// Every picture a loading reads, each once, in the order the loading first reads it.
QStringList characterPictureFiles(const QString& petExt, const QString& otherExt);
// The nineteen sound files, in the order of their labels.
QStringList characterSoundFiles();

}  // namespace nb
