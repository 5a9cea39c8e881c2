// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterFiles.h"

#include <QFileInfo>

#include "games/Games.h"

namespace nb {

// Works out which picture and sound files a character folder is read for, and loads one picture at
// the sharpness the screen needs. The picture names come from one ordered walk that keeps repeats,
// and the list without repeats is derived from that walk, so the two cannot drift apart.
// Extensions are passed without their dot. Loading reads the plain file first, and only then looks
// for the twin whose path is built from the same name.
QStringList characterPictureReads(const QString& petExt, const QString& otherExt) {
    const QString p = QStringLiteral(".") + petExt, o = QStringLiteral(".") + otherExt;
    QStringList names{QStringLiteral("standard") + p, QStringLiteral("dead") + p};
    const char* const letters[9] = {"a", "b", "c", "d", "e", "sleep", "f", "g", "h"};
    // Rows 0 to 5 have five frames and rows 6 to 8 have ten, 60 names in all. Row 5 is the
    // sleeping row, so its files are sleep1 to sleep5 and the letter f belongs to row 6.
    for (int r = 0; r <= 8; ++r)
        for (int k = 1; k <= (r >= 6 ? 10 : 5); ++k)
            names << QString::fromLatin1(letters[r]) + QString::number(k) + p;
    for (int i = 1; i <= 5; ++i) names << QStringLiteral("egg%1").arg(i) + p;
    for (int i = 1; i <= 5; ++i) names << QStringLiteral("memory%1").arg(i) + o;
    // Then the games' pictures, each read once for every control that takes it.
    for (const Game* game : games())
        for (const CharacterPicture& picture : game->pictures)
            names += QStringList(qsizetype(picture.into.size()), QString::fromLatin1(picture.file) + o);
    return names;
}

QStringList characterPictureFiles(const QString& petExt, const QString& otherExt) {
    QStringList names = characterPictureReads(petExt, otherExt);
    // Keeps the first occurrence of each name, so the order of first reading survives.
    names.removeDuplicates();
    return names;
}

QStringList characterSoundFiles() {
    QStringList names{QStringLiteral("soundegg.wav")};
    for (int i = 1; i <= 10; ++i) names << QStringLiteral("sound%1.wav").arg(i);
    for (const char* n : {"soundwhack", "soundyes", "soundno", "soundzap", "soundgulp", "soundsleep",
                          "soundclick", "soundfly"})
        names << QString::fromLatin1(n) + QStringLiteral(".wav");
    return names;
}

QString sharperTwinPath(const QString& picturePath) {
    const qsizetype slash = picturePath.lastIndexOf(u'/');
    const qsizetype dot = picturePath.lastIndexOf(u'.');
    // A dot counts only after the last slash: "/a.b/pic" has no extension and becomes
    // "/a.b/pic@2x".
    const qsizetype at = dot > slash ? dot : picturePath.size();
    return picturePath.left(at) + QStringLiteral("@2x") + picturePath.mid(at);
}

bool loadCharacterPicture(const QString& path, double screenRatio, Picture* out, PictureBudget* budget,
                          const Picture& like) {
    QImage image;
    if (!Picture::readImage(path, &image, nullptr, budget)) return false;
    if (screenRatio > 1.0) {
        const QString twin = sharperTwinPath(path);
        QImage sharp;
        QString why;
        // A twin the budget cannot take is passed over, and costs it nothing: the picture it
        // would have sharpened is read already.
        const PictureBudget before = budget ? *budget : PictureBudget();
        if (QFileInfo::exists(twin)) {
            if (Picture::readImage(twin, &sharp, &why, budget)) {
                // A 100 by 80 picture needs a 200 by 160 twin; at ratio 2 that still measures 100
                // by 80. With another size the plain picture is used, and the budget is not put
                // back.
                if (sharp.size() == image.size() * 2) {
                    sharp.setDevicePixelRatio(2.0);
                    *out = Picture::fromImage(sharp, like);
                    return true;
                }
            } else if (why == Picture::kOverBudget && budget) {
                *budget = before;
            }
        }
    }
    image.setDevicePixelRatio(1.0);
    *out = Picture::fromImage(image, like);
    return true;
}

}  // namespace nb
