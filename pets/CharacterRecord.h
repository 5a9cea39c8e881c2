// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character record: the seventeen fields of a character folder's pet.dat.
#include <QColor>
#include <QIODevice>
#include <QString>
#include <array>
#include <optional>

namespace nb {

struct CharacterRecord {
    QString PetName, PetAuthor, PetDate, PetDesc, PetExt, OtherExt, MaxAge;
    // Colour texts, "&H" followed by the blue, green and red pairs, in file order.
    std::array<QString, 10> colours;

    static const std::array<const char*, 17>& fieldNames();
    // The value of field i (0 to 16) as the record holds it.
    QString field(int i) const;
};

enum ColourField {
    GobblesBG,
    DodgeBG,
    MemoryBG,
    LabrynthBG,
    LabrynthFG,
    PacPetBG,
    PacPetFG,
    WhackBG,
    WhackFG,
    CentipetBG
};

// The record as the new-pet chooser and the loading window hold it: one variable per field,
// the colours as colour texts.
struct CharacterFields {
    QString PetName, PetAuthor, PetDate, PetDesc, PetExt, OtherExt, MaxAge;
    QString GobblesBG, DodgeBG, MemoryBG, LabrynthBG, LabrynthFG, PacPetBG, PacPetFG, WhackBG, WhackFG,
        CentipetBG;
    void setRecord(const CharacterRecord& record);
};

// Reads a record from a pet.dat; nullopt, with the reason, when it cannot.
std::optional<CharacterRecord> readCharacterRecord(QIODevice& device, QString* error = nullptr);
// Reads folder + separator + "pet.dat", which must be a regular file of at most
// kCharacterDataLimit bytes: an honest one is well under a kilobyte.
constexpr qint64 kCharacterDataLimit = 1 << 20;
std::optional<CharacterRecord> readCharacterRecord(const QString& folder, const QString& separator,
                                                   QString* error = nullptr);

// The separator between a folder path and a file name: empty for the root folder, whose path
// already ends in one.
QString slashFor(const QString& folderPath);

// A colour text read as the number it stands for; nullopt when it is not a hexadecimal number.
std::optional<QColor> colourFromText(const QString& colourText);

}  // namespace nb
