// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the characters that ship with Nestorby: every picture and sound is made here from the
// look.txt beside each pet.dat, so the artwork lives in the repository as code and parameters.
//
//   nestorby-makechar --source <repo>/characters --out <bin>/characters [--only NAME]

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <stdexcept>

#include "creature.h"
#include "look.h"
#include "moves.h"
#include "props.h"
#include "sounds.h"

namespace {

// Left and right swapped, pixel for pixel; Qt 6.9 renamed the call.
QImage mirroredSideways(const QImage& image) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return image.flipped(Qt::Horizontal);
#else
    return image.mirrored(true, false);
#endif
}

// The order matters as well as the names, because checkPetDat compares line i with entry i. The
// spellings are matched letter for letter, so changing one here makes existing pet.dat files fail.
const QStringList kPetDatKeys = {"PetName",  "PetAuthor", "PetDate", "PetDesc",  "PetExt",     "OtherExt",
                                 "MaxAge",   "GobblesBG", "DodgeBG", "MemoryBG", "LabrynthBG", "LabrynthFG",
                                 "PacPetBG", "PacPetFG",  "WhackBG", "WhackFG",  "CentipetBG"};

// The program reads pet.dat line by line with Windows line ends; a stray LF-only line or a
// missing key would only show up as an odd pet much later, so refuse to ship one.
void checkPetDat(const QString& path) {
    QFile f(path);
    // Opened without the Text flag, which would turn CR LF into LF on reading and hide the very
    // thing being checked.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    const QByteArray all = f.readAll();
    if (!all.endsWith("\r\n"))
        throw std::runtime_error(QStringLiteral("%1: last line must end in CR LF").arg(path).toStdString());
    // The final CR LF comes off before the split; otherwise a correct file of 17 lines would give
    // an empty eighteenth piece and fail the count.
    const QList<QByteArray> lines = all.left(all.size() - 2).split('\n');
    if (lines.size() != kPetDatKeys.size())
        throw std::runtime_error(QStringLiteral("%1: %2 lines, expected %3")
                                     .arg(path)
                                     .arg(lines.size())
                                     .arg(kPetDatKeys.size())
                                     .toStdString());
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        // The last line lost its CR together with the final line end above, so the test applies to
        // the lines before it.
        if (i < lines.size() - 1) {
            if (!l.endsWith('\r'))
                throw std::runtime_error(
                    QStringLiteral("%1: line %2 lacks CR").arg(path).arg(i + 1).toStdString());
            l.chop(1);
        }
        // The '=' must follow the key directly, with no space between. What comes after it is not
        // checked and may be empty.
        if (!l.startsWith(kPetDatKeys[i].toLatin1() + '='))
            throw std::runtime_error(QStringLiteral("%1: line %2 should set %3")
                                         .arg(path)
                                         .arg(i + 1)
                                         .arg(kPetDatKeys[i])
                                         .toStdString());
    }
}

// Every picture is drawn twice: name.png, and name@2x.png with twice the pixels each way for
// sharp screens, drawn afresh at that size rather than blown up.
struct Writer {
    QDir dir;
    int count = 0;
    void save(const QString& file, const QImage& img) {
        const QString path = dir.filePath(file);
        // The conversion gives the files one pixel format, 32-bit with straight alpha, whatever
        // format the drawing function chose.
        if (!img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
    }
    // Both drawings are made and compared before either is saved, so a failed drawing leaves no
    // lone file of the pair. The callback is finished with by the time this returns, so callers
    // may capture local variables by reference and change them afterwards, as the maze walkers do
    // with their pose.
    void png(const QString& name, const std::function<QImage(int scale)>& draw) {
        const QImage one = draw(1), two = draw(2);
        if (one.isNull() || two.isNull())
            throw std::runtime_error(QStringLiteral("nothing drawn for %1").arg(name).toStdString());
        if (two.size() != one.size() * 2)
            throw std::runtime_error(
                QStringLiteral("%1@2x is not twice the size of %1").arg(name).toStdString());
        save(name + ".png", one);
        save(name + "@2x.png", two);
        // Counts names, not files: each one stands for two PNGs.
        ++count;
    }
};

// Everything that can be checked from the two input files is checked before the output folder is
// touched, so a bad look.txt or pet.dat leaves earlier output as it was. A failure after that
// point leaves the folder partly written.
void makeCharacter(const QDir& src, const QDir& outRoot, QTextStream& log) {
    QElapsedTimer timer;
    timer.start();
    const QString name = src.dirName();
    const Look look = loadLook(src.filePath("look.txt"));
    checkPetDat(src.filePath("pet.dat"));
    // The treats from all four settings are joined into one list, so a misspelt name is reported
    // here with the character's name, before any drawing starts.
    for (const QString& item : look.pacpet + look.whack + look.memory + QStringList{look.gobbles})
        if (!knownItem(item))
            throw std::runtime_error(
                QStringLiteral("%1: no drawing for item '%2'").arg(name, item).toStdString());
    for (const QString& b : look.blocks)
        if (!knownBlock(b))
            throw std::runtime_error(
                QStringLiteral("%1: no drawing for block '%2'").arg(name, b).toStdString());

    if (!outRoot.mkpath(name))
        throw std::runtime_error(
            QStringLiteral("cannot create %1").arg(outRoot.filePath(name)).toStdString());
    Writer w{QDir(outRoot.filePath(name))};
    const QString datOut = w.dir.filePath("pet.dat");
    // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first. The result
    // is ignored because on a first run there is nothing to remove.
    QFile::remove(datOut);
    if (!QFile::copy(src.filePath("pet.dat"), datOut))
        throw std::runtime_error(QStringLiteral("cannot copy pet.dat to %1").arg(datOut).toStdString());
    // QFile::copy brings the source's permissions along. Setting them here gives the copy the same
    // rights each time, even when the source is read-only.
    QFile::setPermissions(datOut, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    const QSize canvas(160, 160);
    // The frame names become the file names, so renaming a row in petFrames renames the pictures
    // that ship.
    for (const Frame& f : petFrames(look))
        w.png(f.name, [&](int scale) { return renderPet(look, f.pose, f.extras, canvas, scale); });

    {
        Pose wave = standingPose(look);
        wave.armR = 150;
        wave.armL = 35;
        wave.headTilt = 6;
        wave.eyes = Eyes::Happy;
        wave.mouth = Mouth::Grin;
        wave.tail = 20;
        Extras e;
        e.sparkles = 3;
        e.sparklePhase = 0.1;
        e.flower = true;
        // The preview is 16 pixels wider than the usual canvas: 176 by 160, and 352 by 320 for the
        // @2x picture.
        w.png("preview", [&](int scale) { return renderPet(look, wave, e, QSize(176, 160), scale); });
    }

    // Drawing functions count from 0 and file names from 1, so frame 0 becomes egg1.png. The other
    // numbered sets below do the same.
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("egg%1").arg(i + 1), [&](int scale) { return drawEgg(look, i, canvas, scale); });

    // Five cards come from four names in look.memory; index 4 is the odd card and has no entry of
    // its own there.
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("memory%1").arg(i + 1),
              [&](int scale) { return drawMemoryCard(look, i, 60, scale); });
    w.png("gobbles", [&](int scale) { return drawItem(look.gobbles, look, 21, scale); });
    for (int i = 0; i < 3; ++i)
        w.png(QStringLiteral("pacpet%1").arg(i + 1),
              [&](int scale) { return drawItem(look.pacpet[i], look, 40, scale); });
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("food%1").arg(i + 1),
              [&](int scale) { return drawItem(look.whack[i], look, 60, scale); });

    // The maze walkers: front, back and profile views.
    // A struct, not a structured binding: lambdas may capture the latter only from C++20 on, which
    // clang before 16 does not take.
    struct Walker {
        const char* suffix;
        int side;
        double line;
    };
    // The little walker has less than half the side of the big one but a line value nearly twice
    // as large, 2.4 against 1.3. The suffix ends up in the file names, as in southbig and
    // southlittle.
    for (const Walker& walker : {Walker{"big", 44, 1.3}, Walker{"little", 18, 2.4}}) {
        const char* suffix = walker.suffix;
        const int side = walker.side;
        Pose p = standingPose(look);
        p.line = walker.line;
        p.armL = p.armR = 30;
        // The fox's head and ears are what make it a fox; in a maze cell that is all there is room for.
        const double keep = side < 24 && look.species == "fox" ? 0.6 : 1.0;
        w.png(QStringLiteral("south%1").arg(suffix),
              [&](int scale) { return renderSprite(look, p, side, keep, scale); });
        // The same pose is changed step by step, so the order of these views matters: front first,
        // then the back, and the raised foot comes in with the profile and would show in any view
        // drawn after it.
        p.yaw = 180;
        w.png(QStringLiteral("north%1").arg(suffix),
              [&](int scale) { return renderSprite(look, p, side, keep, scale); });
        p.yaw = 90;
        p.footR = 4;
        w.png(QStringLiteral("east%1").arg(suffix),
              [&](int scale) { return renderSprite(look, p, side, keep, scale); });
        // West is the east picture flipped, not a pose of its own, so a change to the profile
        // reaches both and they stay exact mirror images. The flip is applied at each scale after
        // drawing, which keeps the size that png checks.
        w.png(QStringLiteral("west%1").arg(suffix),
              [&](int scale) { return mirroredSideways(renderSprite(look, p, side, keep, scale)); });
    }

    for (int i = 0; i < 3; ++i)
        w.png(QStringLiteral("monster%1").arg(i + 1),
              [&](int scale) { return drawMonster(look, i, 26, scale); });
    {
        Pose shooter = standingPose(look);
        // Arm angles grow upwards from hanging at the sides, so 155 holds both nearly overhead;
        // compare 30 for the walkers.
        shooter.armL = shooter.armR = 155;
        shooter.lookY = -1;
        shooter.mouth = Mouth::Open;
        shooter.line = 1.4;
        w.png("centipet", [&](int scale) { return renderSprite(look, shooter, 41, 1.0, scale); });
    }
    // The plain explosion takes no look, so it comes out the same for each character; petboom is
    // the one that depends on the look.
    w.png("boom", [](int scale) { return drawBoom(26, scale); });
    w.png("petboom", [&](int scale) { return drawPetBoom(look, 41, scale); });
    w.png("bullet", [&](int scale) { return drawShot(look.bullet, look, 16, scale); });
    w.png("mbullet", [&](int scale) { return drawShot(look.monsterBullet, look, 16, scale); });
    {
        Pose scared = standingPose(look);
        scared.eyes = Eyes::Wide;
        scared.mouth = Mouth::Ooh;
        scared.armL = scared.armR = 120;
        scared.line = 1.3;
        scared.tail = 20;
        w.png("dodge", [&](int scale) { return renderSprite(look, scared, 46, 1.0, scale); });
    }
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("block%1").arg(i + 1),
              [&](int scale) { return drawBlock(look.blocks[i], look, 51, scale); });

    QString err;
    // An empty list is the sign of failure, with the reason in err. The sounds come last, so the
    // pictures are already on disk if this throws.
    const QStringList wavs = writeSounds(look, w.dir.path(), &err);
    if (wavs.isEmpty()) throw std::runtime_error(err.toStdString());

    log << name << ": " << w.count << " pictures, " << wavs.size() << " sounds in " << timer.elapsed()
        << " ms\n";
    // Flushing after each character shows progress during a long run and puts the finished lines
    // out before any error text from a later character.
    log.flush();
}

}  // namespace

// Returns 2 when a required option is missing, 1 when the work fails or nothing was made, and 0
// otherwise, so a build step can stop on the result.
int main(int argc, char** argv) {
    // Drawing needs no screen; never let a build machine's DISPLAY decide whether this runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen inside this constructor, so the variable above has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription("Draws the characters that ship with Nestorby.");
    cli.addHelpOption();
    cli.addOption({"source", "Folder holding one sub-folder (pet.dat + look.txt) per character.", "dir"});
    cli.addOption({"out", "Folder to write the finished characters into.", "dir"});
    cli.addOption({"only", "Draw just this character.", "name"});
    // Handles --help and unknown options by itself and ends the program there, so the code below
    // sees well-formed options.
    cli.process(app);

    QTextStream err(stderr), out(stdout);
    if (!cli.isSet("source") || !cli.isSet("out")) {
        err << "makechar: --source and --out are required\n";
        return 2;
    }
    const QDir src(cli.value("source"));
    const QDir outRoot(cli.value("out"));
    // Also succeeds when the folder already exists, so repeated runs into the same place work.
    if (!QDir().mkpath(outRoot.path())) {
        err << "makechar: cannot create " << outRoot.path() << "\n";
        return 1;
    }
    QStringList names = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Escaped and anchored at both ends, so "fox" picks the folder fox but not foxglove, and a dot
    // in a name is just a dot.
    if (cli.isSet("only"))
        names = names.filter(QRegularExpression("^" + QRegularExpression::escape(cli.value("only")) + "$"));
    int made = 0;
    try {
        // The try block surrounds the whole loop: the first character that fails ends the run,
        // while those finished before it stay on disk.
        for (const QString& n : names) {
            const QDir d(src.filePath(n));
            // A folder that lacks either file is skipped without a message, since the source
            // folder may hold other things too.
            if (!d.exists("look.txt") || !d.exists("pet.dat")) continue;
            makeCharacter(d, outRoot, out);
            ++made;
        }
    } catch (const std::exception& e) {
        err << "makechar: " << e.what() << "\n";
        return 1;
    }
    // Catches a wrong --source or a misspelt --only, which would otherwise end quietly as a
    // success with no output.
    if (made == 0) {
        err << "makechar: no characters found in " << src.path() << "\n";
        return 1;
    }
    return 0;
}
