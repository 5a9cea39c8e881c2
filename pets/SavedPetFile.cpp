#include "SavedPetFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "FieldReader.h"
#include "app/toolkit/Numbers.h"

namespace nb {

namespace {

QByteArray textLine(const QString& text) {
    // The field rules end an unquoted field at a comma; quotes keep it in one piece.
    const QString written = text.contains(u',') ? QStringLiteral("\"") + text + QStringLiteral("\"") : text;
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

// Opens a regular file for reading; anything else is treated as unreadable.
bool openRegular(QFile& file) {
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

}  // namespace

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
    QFile file(path);
    if (!openRegular(file)) return std::nullopt;
    return readSavedPetFile(file);
}

bool holdsAField(QIODevice& device) {
    LimitedRead limited(device);
    QString field;
    return FieldReader(limited.device()).next(&field);
}

bool fileHoldsAField(const QString& path) {
    QFile file(path);
    return openRegular(file) && holdsAField(file);
}

}  // namespace nb
