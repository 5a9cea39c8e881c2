#pragma once
// The saved pet file: twelve CR LF lines holding what a pet is beyond its character.
#include <QIODevice>
#include <QString>
#include <optional>

namespace nb {

struct SavedPetFile {
    QString name;                                     // the pet's own name
    QString age;                                      // as the age caption shows it
    int Hungry = 0, Tired = 0, Joy = 0, Healthy = 0;  // meter heights in twips
    QString folder;                                   // the character folder, ending with its separator
    int Amax = 0, Amin = 0, Smax = 0, Smin = 0;
    QString soundFlag;  // "On", "Off" or empty

    // The file's bytes. A text holding a comma is quoted, so that it reads back whole.
    QByteArray toBytes() const;
};

// Reads the first twelve fields; nullopt when the device holds fewer.
std::optional<SavedPetFile> readSavedPetFile(QIODevice& device);

// The same from a file; only a regular file is read, so a pipe or a device never blocks a load.
std::optional<SavedPetFile> readSavedPetFile(const QString& path);

// Whether a device holds at least one field: an empty file is as good as no file.
bool holdsAField(QIODevice& device);
bool fileHoldsAField(const QString& path);

// Only this much of a file is ever read. An honest saved pet is a few hundred bytes; the limit
// keeps a huge or endless file from stalling the program.
constexpr qint64 kSavedPetReadLimit = 1 << 20;

}  // namespace nb
