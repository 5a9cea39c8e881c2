// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A character's data file, any bytes: a record or a failure, and the colour reader on every
// colour text the record holds.
#include <QBuffer>

#include "FuzzTarget.h"
#include "pets/CharacterRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const std::optional<nb::CharacterRecord> record = nb::readCharacterRecord(buffer, &error);
    FUZZ_CHECK(record.has_value() == error.isEmpty());
    if (!record) return 0;
    for (int i = 0; i < 17; ++i) (void)record->field(i);
    for (const QString& colour : record->colours) {
        FUZZ_CHECK(colour.startsWith(QStringLiteral("&H")) && colour.size() <= 8);
        (void)nb::colourFromText(colour);
    }
    nb::CharacterFields fields;
    fields.setRecord(*record);
    return 0;
}
