// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

    // The file's bytes. A text holding a comma or starting with a blank or a quote is quoted, so
    // that it reads back whole.
    QByteArray toBytes() const;
    // Whether a text can be written as one line that reads back whole: a text that must be
    // quoted cannot hold a quote itself, and no text holds a line end.
    static bool carries(const QString& text);

    friend bool operator==(const SavedPetFile&, const SavedPetFile&) = default;
};

// Reads the first twelve fields; nullopt when the device holds fewer.
std::optional<SavedPetFile> readSavedPetFile(QIODevice& device);

// The same from a file; only a regular file of at most kSavedPetReadLimit bytes is read, so a
// pipe, a device or a huge file never blocks a load.
std::optional<SavedPetFile> readSavedPetFile(const QString& path);

// Whether a device holds at least one field: an empty file is as good as no file.
bool holdsAField(QIODevice& device);
bool fileHoldsAField(const QString& path);

// The name of a pet's file without its ".pet", made from the pet's own name so that it is one
// name in any folder, on any disk it may go to: path separators, control characters and the
// characters other systems' disks refuse (< > : " | ? *) become "_", leading dots (a hidden
// file) and blanks and trailing dots and blanks go, and a name longer than kPetFileStemLimit
// bytes is cut. A name with nothing left gives fallback.
QString petFileStem(const QString& petName, const QString& fallback);
constexpr int kPetFileStemLimit = 200;

// The n-th name tried for a pet's new file: "Rex.pet", then "Rex 2.pet", "Rex 3.pet", ...
QString numberedPetFile(const QString& stem, int n);

// Only this much of a file is ever read. An honest saved pet is a few hundred bytes.
constexpr qint64 kSavedPetReadLimit = 1 << 20;

}  // namespace nb
