// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterRecord.h"

#include <QBuffer>

#include "FieldReader.h"
#include "app/system/FileRead.h"

namespace nb {

// Turns a pet.dat into a CharacterRecord, and its colour texts into colours. The folder overload
// reads the whole file into memory under a size limit and hands it to the device overload, which
// takes the seventeen fields strictly by position. The names listed here give only the length of
// each key and the wording of errors, so their order must match the file's. Colours are stored
// with their pairs turned round, and colourFromText undoes that by taking red from the lowest
// byte.
const std::array<const char*, 17>& CharacterRecord::fieldNames() {
    static const std::array<const char*, 17> names = {
        "PetName",  "PetAuthor", "PetDate", "PetDesc",  "PetExt",     "OtherExt",
        "MaxAge",   "GobblesBG", "DodgeBG", "MemoryBG", "LabrynthBG", "LabrynthFG",
        "PacPetBG", "PacPetFG",  "WhackBG", "WhackFG",  "CentipetBG"};
    return names;
}

QString CharacterRecord::field(int i) const {
    switch (i) {
        case 0: return PetName;
        case 1: return PetAuthor;
        case 2: return PetDate;
        case 3: return PetDesc;
        case 4: return PetExt;
        case 5: return OtherExt;
        case 6: return MaxAge;
        // Fields 7 to 16 are colours 0 to 9; an index out of range makes at() throw.
        default: return colours.at(static_cast<size_t>(i - 7));
    }
}

void CharacterFields::setRecord(const CharacterRecord& r) {
    PetName = r.PetName;
    PetAuthor = r.PetAuthor;
    PetDate = r.PetDate;
    PetDesc = r.PetDesc;
    PetExt = r.PetExt;
    OtherExt = r.OtherExt;
    MaxAge = r.MaxAge;
    // Same order as the record's colours, which are copied by position; a swapped entry would
    // silently give one game another's colour.
    QString* colours[10] = {&GobblesBG, &DodgeBG,  &MemoryBG, &LabrynthBG, &LabrynthFG,
                            &PacPetBG,  &PacPetFG, &WhackBG,  &WhackFG,    &CentipetBG};
    for (size_t c = 0; c < 10; ++c) *colours[c] = r.colours[c];
}

std::optional<CharacterRecord> readCharacterRecord(QIODevice& device, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<CharacterRecord> {
        if (error) *error = why;
        return std::nullopt;
    };
    FieldReader reader(device);
    QString fields[17];
    for (int i = 0; i < 17; ++i) {
        // When this read fails, i fields have been read, which is the count the message gives.
        if (!reader.next(&fields[i]))
            return fail(QStringLiteral("pet.dat ends after %1 of its 17 fields").arg(i));
    }
    const auto& names = CharacterRecord::fieldNames();
    QString values[17];
    for (int i = 0; i < 17; ++i) {
        // The key is the field's name and one separator character, never compared.
        const int keyLength = static_cast<int>(qstrlen(names[i])) + 1;
        // Only the seven text fields must be as long as their key; an empty value passes. A colour
        // line that is too short yields an empty value, hence the bare text "&H", which
        // colourFromText refuses.
        if (i < 7 && fields[i].size() < keyLength)
            return fail(QStringLiteral("line %1 (%2) is shorter than its key")
                            .arg(i + 1)
                            .arg(QLatin1String(names[i])));
        // For PetName the key takes 8 characters, so "PetName=Rex" leaves "Rex".
        values[i] = fields[i].mid(keyLength);
    }
    CharacterRecord record;
    record.PetName = values[0];
    record.PetAuthor = values[1];
    record.PetDate = values[2];
    record.PetDesc = values[3];
    record.PetExt = values[4];
    record.OtherExt = values[5];
    record.MaxAge = values[6];
    for (int c = 0; c < 10; ++c) {
        const QString& v = values[7 + c];
        // The file's pairs run red, green, blue: "FF8000" becomes "&H0080FF". Characters after the
        // sixth are dropped.
        record.colours[static_cast<size_t>(c)] =
            QStringLiteral("&H") + v.mid(4, 2) + v.mid(2, 2) + v.mid(0, 2);
    }
    return record;
}

std::optional<CharacterRecord> readCharacterRecord(const QString& folder, const QString& separator,
                                                   QString* error) {
    const QString path = folder + separator + QStringLiteral("pet.dat");
    QString why;
    std::optional<QByteArray> bytes = readRegularFile(path, kCharacterDataLimit, &why);
    if (!bytes) {
        if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, why);
        return std::nullopt;
    }
    // The buffer reads from bytes itself, which must therefore outlive it.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return readCharacterRecord(buffer, error);
}

QString slashFor(const QString& folderPath) {
    return folderPath.endsWith(u'/') ? QString() : QStringLiteral("/");
}

std::optional<QColor> colourFromText(const QString& text) {
    if (!text.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) return std::nullopt;
    const QString digits = text.mid(2);
    // At most eight digits, so the number fits in 32 bits and the conversion below cannot
    // overflow.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    for (QChar ch : digits) {
        // isDigit() also accepts digits of other scripts, which the test against 127 keeps out.
        if (!(ch.isDigit() || (ch.toLower() >= u'a' && ch.toLower() <= u'f')) || ch.unicode() > 127)
            return std::nullopt;
    }
    const unsigned n = digits.toUInt(nullptr, 16);
    // "&H0080FF" gives red 255, green 128, blue 0. With eight digits the top pair is ignored.
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

}  // namespace nb
