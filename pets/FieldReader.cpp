// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldReader.h"

namespace nb {

// Splits a device's bytes into text fields, with next() drawing single bytes through get() and
// peek(), which share one 64 KiB buffer and a position in it. The device is held by reference and
// must outlive the reader.
FieldReader::FieldReader(QIODevice& device) : device_(device) {}

int FieldReader::peek() {
    if (pos_ >= buffer_.size()) {
        // Once a read brings nothing, the end is remembered and the device is not asked again.
        if (eof_) return -1;
        buffer_ = device_.read(64 * 1024);
        pos_ = 0;
        if (buffer_.isEmpty()) {
            eof_ = true;
            return -1;
        }
    }
    // The cast keeps byte 0xFF at 255, apart from the -1 that marks the end.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int FieldReader::get() {
    const int c = peek();
    if (c >= 0) ++pos_;
    return c;
}

void FieldReader::skipLineEnd(int c) {
    if (c == '\r' && peek() == '\n') get();
}

bool FieldReader::next(QString* field) {
    int c = peek();
    while (c == ' ' || c == '\t') {
        get();
        c = peek();
    }
    // So "a," gives one field, while "a,,b" gives three, the middle one empty.
    if (c < 0) return false;

    QByteArray bytes;
    auto add = [&](int ch) {
        // Bytes past the limit are still consumed, so the next field starts in its right place.
        if (bytes.size() < kMaxField) bytes.append(static_cast<char>(ch));
    };

    if (c == '"') {
        get();
        while ((c = get()) >= 0 && c != '"') add(c);
        // Whatever stands between the closing quote and the comma or line end is dropped.
        while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r') {
        }
        skipLineEnd(c);
    } else {
        while ((c = get()) >= 0 && c != ',' && c != '\n' && c != '\r') add(c);
        skipLineEnd(c);
    }
    *field = decode(bytes);
    return true;
}

QString FieldReader::decode(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes);
}

QByteArray FieldReader::encode(const QString& text) {
    return text.toLocal8Bit();
}

}  // namespace nb
