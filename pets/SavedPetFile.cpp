// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedPetFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <string_view>

#include "FieldReader.h"
#include "app/system/FileRead.h"
#include "app/system/Numbers.h"

namespace nb {

namespace {

// The field rules end an unquoted field at a comma, skip blanks before it and take a leading
// quote as the start of a quoted field; quotes keep such a text in one piece.
bool needsQuotes(const QString& text) {
    return text.contains(u',') || text.startsWith(u' ') || text.startsWith(u'\t') || text.startsWith(u'"');
}

QByteArray textLine(const QString& text) {
    const QString written = needsQuotes(text) ? QStringLiteral("\"") + text + QStringLiteral("\"") : text;
    return FieldReader::encode(written) + "\r\n";
}

QByteArray numberLine(int n) {
    return FieldReader::encode(savedNumber(n)) + "\r\n";
}

// The start of a device, in a buffer of its own, so no reader goes past the limit.
class LimitedRead {
public:
    explicit LimitedRead(QIODevice& device) : bytes_(device.read(kSavedPetReadLimit)), buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    QIODevice& device() { return buffer_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
};

// The start of a regular file; anything else is treated as unreadable.
std::optional<QByteArray> readStart(const QString& path) {
    return readRegularFile(path, kSavedPetReadLimit);
}

}  // namespace

bool SavedPetFile::carries(const QString& text) {
    // A quoted field ends at the next quote, and nothing holds a line end.
    if (text.contains(u'\r') || text.contains(u'\n')) return false;
    return !(needsQuotes(text) && text.contains(u'"'));
}

QByteArray SavedPetFile::toBytes() const {
    QByteArray out;
    out += textLine(name);
    out += textLine(age);
    out += numberLine(Hungry);
    out += numberLine(Tired);
    out += numberLine(Joy);
    out += numberLine(Healthy);
    out += textLine(folder);
    out += numberLine(Amax);
    out += numberLine(Amin);
    out += numberLine(Smax);
    out += numberLine(Smin);
    out += textLine(soundFlag);
    return out;
}

std::optional<SavedPetFile> readSavedPetFile(QIODevice& device) {
    LimitedRead limited(device);
    FieldReader reader(limited.device());
    QString f[12];
    for (QString& field : f) {
        if (!reader.next(&field)) return std::nullopt;
    }
    SavedPetFile pet;
    pet.name = f[0];
    pet.age = f[1];
    pet.Hungry = ival(f[2]);
    pet.Tired = ival(f[3]);
    pet.Joy = ival(f[4]);
    pet.Healthy = ival(f[5]);
    pet.folder = f[6];
    pet.Amax = ival(f[7]);
    pet.Amin = ival(f[8]);
    pet.Smax = ival(f[9]);
    pet.Smin = ival(f[10]);
    pet.soundFlag = f[11];
    return pet;
}

std::optional<SavedPetFile> readSavedPetFile(const QString& path) {
    std::optional<QByteArray> bytes = readStart(path);
    if (!bytes) return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return readSavedPetFile(buffer);
}

bool holdsAField(QIODevice& device) {
    LimitedRead limited(device);
    QString field;
    return FieldReader(limited.device()).next(&field);
}

bool fileHoldsAField(const QString& path) {
    // A file too large to read is still somebody's file.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kSavedPetReadLimit) return true;
    std::optional<QByteArray> bytes = readStart(path);
    if (!bytes) return false;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    return holdsAField(buffer);
}

QString petFileStem(const QString& petName, const QString& fallback) {
    const auto refused = [](char32_t c) {
        return c < 0x20 || (c >= 0x7f && c <= 0x9f) ||
               std::u32string_view(U"/\\<>:\"|?*").find(c) != std::u32string_view::npos;
    };
    const auto trimmed = [](char32_t c) { return c == U'.' || QChar::isSpace(c); };
    // Broken UTF-16 (a lone surrogate) arrives as U+FFFD, which any disk takes.
    std::u32string name;
    for (const char32_t c : petName.toUcs4()) name += refused(c) ? U'_' : c;
    size_t start = 0;
    while (start < name.size() && trimmed(name[start])) ++start;
    QString stem;
    qsizetype bytes = 0;
    for (size_t i = start; i < name.size(); ++i) {
        const QString one = QString::fromUcs4(&name[i], 1);
        bytes += QFile::encodeName(one).size();
        if (bytes > kPetFileStemLimit) break;
        stem += one;
    }
    qsizetype end = stem.size();
    while (end > 0 && trimmed(stem[end - 1].unicode())) --end;
    stem.truncate(end);
    return stem.isEmpty() ? fallback : stem;
}

QString numberedPetFile(const QString& stem, int n) {
    if (n <= 1) return stem + QStringLiteral(".pet");
    return QStringLiteral("%1 %2.pet").arg(stem).arg(n);
}

}  // namespace nb
