// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// nestorby-check: tells a character author what a loading of their character folder would meet,
// and which sounds the pet could never play, using the program's own reader, picture loader and
// sound decoder.
//
//   nestorby-check FOLDER               the record, then one line per problem
//   nestorby-check --sheet OUT.png FOLDER   draws every picture of the character on one sheet
//   nestorby-check --sheet2x OUT.png FOLDER the same with the pictures' @2x twins for sharp screens
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "app/media/Picture.h"
#include "app/media/SoundFile.h"
#include "pets/CharacterFiles.h"
#include "pets/CharacterRecord.h"
#include "tools/check/sheet.h"

namespace {

// A text as the terminal may safely show it: control characters (and the backslash that
// introduces their escapes) are written as escapes, so a data file cannot drive the terminal.
QString shown(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || c.category() == QChar::Other_Format)
            out += QStringLiteral("\\x%1").arg(uint(u), u > 0xff ? 4 : 2, 16, QLatin1Char('0'));
        else if (u == u'\\')
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

int usage() {
    std::fputs(
        "usage: nestorby-check FOLDER\n       nestorby-check --sheet OUT.png FOLDER\n"
        "       nestorby-check --sheet2x OUT.png FOLDER\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QString sheet;
    bool twins = false;
    if (!args.isEmpty() &&
        (args.first() == QStringLiteral("--sheet") || args.first() == QStringLiteral("--sheet2x"))) {
        if (args.size() != 3) return usage();
        twins = args.first() == QStringLiteral("--sheet2x");
        sheet = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1) return usage();

    const QString folder = args.first();
    const QString slash = nb::slashFor(folder);
    QString error;
    const std::optional<nb::CharacterRecord> record = nb::readCharacterRecord(folder, slash, &error);
    if (!record) {
        std::fprintf(stderr, "nestorby-check: %s\n", qPrintable(shown(error)));
        return 2;
    }

    if (!sheet.isEmpty()) {
        // Only the sheet draws text, and text needs the toolkit's fonts.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (!drawContactSheet(folder, record->PetExt, record->OtherExt, sheet, &error, twins)) {
            std::fprintf(stderr, "nestorby-check: %s\n", qPrintable(shown(error)));
            return 1;
        }
        return 0;
    }

    QTextStream out(stdout);
    const auto& names = nb::CharacterRecord::fieldNames();
    for (int i = 0; i < 17; ++i) out << names[i] << '\t' << shown(record->field(i)) << '\n';

    bool problems = false;
    // The size of each picture that reads, for its twin.
    QHash<QString, QSize> sizes;
    auto readable = [&](const QString& name) {
        QImage image;
        if (!nb::Picture::readImage(folder + slash + name, &image)) return false;
        sizes.insert(name, image.size());
        return true;
    };
    // The chooser reads the preview before any loading begins.
    QStringList pictures{QStringLiteral("preview.") + record->PetExt};
    pictures << nb::characterPictureFiles(record->PetExt, record->OtherExt);
    for (const QString& name : pictures) {
        if (!readable(name)) {
            out << "missing: " << shown(name) << '\n';
            problems = true;
        }
    }
    // A twin for sharp screens is optional, but one that the loading would pass over is worth
    // knowing about; like a missing sound, it does not stop the character from loading.
    // A twin's size comes from its header: the loading passes over a twin of the wrong size
    // without decoding it, and decoding every large twin made the check take many seconds.
    for (const QString& name : pictures) {
        const QString twin = nb::sharperTwinPath(name);
        const auto one = sizes.constFind(name);
        if (one == sizes.constEnd() || !QFile::exists(folder + slash + twin)) continue;
        QSize sharp;
        QImage pixels;
        if (!nb::Picture::readSize(folder + slash + twin, &sharp)) {
            out << "unreadable @2x: " << shown(twin) << '\n';
        } else if (sharp != *one * 2) {
            out << "wrong size @2x: " << shown(twin) << " is " << sharp.width() << 'x' << sharp.height()
                << ", not " << 2 * one->width() << 'x' << 2 * one->height() << '\n';
        } else if (!nb::Picture::readImage(folder + slash + twin, &pixels)) {
            // One of the right size is used only if its pixels decode.
            out << "unreadable @2x: " << shown(twin) << '\n';
        }
    }
    // The loading counts every picture it reads against one budget, once for each read; on a
    // sharp screen it reads the twins too, so they count here. A picture is charged before its
    // pixels are decoded, so its header is enough to tell. A twin the budget cannot take is passed
    // over at no cost, and the sharp screen shows the picture itself: worth knowing, no failure.
    nb::PictureBudget budget;
    QStringList twinsOver;
    for (const QString& name : nb::characterPictureReads(record->PetExt, record->OtherExt)) {
        QSize size;
        QString why;
        if (!nb::Picture::readSize(folder + slash + name, &size, &why, &budget)) {
            if (why != nb::Picture::kOverBudget) continue;
            out << "over budget: " << shown(name) << '\n';
            problems = true;
            break;
        }
        // Only a picture that reads has its twin read.
        const QString twin = nb::sharperTwinPath(name);
        if (!QFile::exists(folder + slash + twin)) continue;
        nb::PictureBudget withTwin = budget;
        if (nb::Picture::readSize(folder + slash + twin, &size, &why, &withTwin) ||
            why != nb::Picture::kOverBudget) {
            budget = withTwin;
        } else if (!twinsOver.contains(twin)) {
            twinsOver << twin;
            out << "over budget @2x: " << shown(twin) << " (the sharp screen's twin; a sharp screen shows "
                << shown(name) << " instead)\n";
        }
    }
    for (int c = 0; c < 10; ++c) {
        if (!nb::colourFromText(record->colours[static_cast<size_t>(c)])) {
            out << "bad colour: " << names[7 + c] << '\n';
            problems = true;
        }
    }
    // A sound is opened and decoded as the program opens and decodes it to play it: only a
    // regular file, opened without waiting (a pipe named like a sound never holds the check up).
    // Neither a missing nor an unplayable sound stops a loading; the pet is only silent then.
    for (const QString& name : nb::characterSoundFiles()) {
        const QString path = folder + slash + name;
        if (!QFile::exists(path))
            out << "missing sound: " << name << '\n';
        else if (!nb::SoundFile(path).ok())
            out << "unplayable sound: " << name << '\n';
    }
    return problems ? 1 : 0;
}
