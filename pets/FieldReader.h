// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads a text file field by field, as character data files and saved pet files are written:
// a field ends at a comma or at the end of its line (LF, CR LF or CR); a field in double quotes
// may hold commas and runs to the next double quote; blanks before a field are skipped.
// Any bytes give fields or the end of the file, never a crash or a hang.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace nb {

class FieldReader {
public:
    explicit FieldReader(QIODevice& device);
    // The next field, or false at the end of the file.
    bool next(QString* field);

    // Text is 8-bit in the system's character set.
    static QString decode(const QByteArray& bytes);
    static QByteArray encode(const QString& text);

    // Longer fields are cut here; no honest file comes near it.
    static constexpr int kMaxField = 1 << 20;

private:
    int get();  // the next byte, or -1
    int peek();
    void skipLineEnd(int c);  // after a CR, an LF belongs to the same line end

    QIODevice& device_;
    QByteArray buffer_;
    int pos_ = 0;
    bool eof_ = false;
};

}  // namespace nb
