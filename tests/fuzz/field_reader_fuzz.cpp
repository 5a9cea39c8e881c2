// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The field reader over any bytes: it ends, and the fields it gives are bounded in size and number.
#include <QBuffer>

#include "FuzzTarget.h"
#include "pets/FieldReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    nb::FieldReader reader(buffer);
    QString field;
    size_t fields = 0;
    while (reader.next(&field)) {
        ++fields;
        FUZZ_CHECK(field.size() <= nb::FieldReader::kMaxField);
        // Every field but an empty line takes at least one byte of the input.
        FUZZ_CHECK(fields <= size + 1);
    }
    return 0;
}
