// Draws the characters that ship with Nestorby: every picture and sound is made here from the
// look.txt beside each pet.dat, so the artwork lives in the repository as code and parameters.
//
//   nestorby-makechar --source <repo>/characters --out <bin>/characters [--only NAME]

#include "creature.h"
#include "look.h"
#include "moves.h"
#include "props.h"
#include "sounds.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <stdexcept>

namespace {

const QStringList kPetDatKeys = {"PetName", "PetAuthor", "PetDate", "PetDesc", "PetExt", "OtherExt",
                                 "MaxAge", "GobblesBG", "DodgeBG", "MemoryBG", "LabrynthBG", "LabrynthFG",
                                 "PacPetBG", "PacPetFG", "WhackBG", "WhackFG", "CentipetBG"};

// The program reads pet.dat line by line with Windows line ends; a stray LF-only line or a
// missing key would only show up as an odd pet much later, so refuse to ship one.
void checkPetDat(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    const QByteArray all = f.readAll();
    if (!all.endsWith("\r\n"))
        throw std::runtime_error(QStringLiteral("%1: last line must end in CR LF").arg(path).toStdString());
    const QList<QByteArray> lines = all.left(all.size() - 2).split('\n');
    if (lines.size() != kPetDatKeys.size())
        throw std::runtime_error(
            QStringLiteral("%1: %2 lines, expected %3").arg(path).arg(lines.size()).arg(kPetDatKeys.size()).toStdString());
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray l = lines[i];
        if (i < lines.size() - 1) {
            if (!l.endsWith('\r'))
                throw std::runtime_error(QStringLiteral("%1: line %2 lacks CR").arg(path).arg(i + 1).toStdString());
            l.chop(1);
        }
        if (!l.startsWith(kPetDatKeys[i].toLatin1() + '='))
            throw std::runtime_error(
                QStringLiteral("%1: line %2 should set %3").arg(path).arg(i + 1).arg(kPetDatKeys[i]).toStdString());
    }
}

struct Writer {
    QDir dir;
    int count = 0;
    void png(const QString& name, const QImage& img)
    {
        if (img.isNull())
            throw std::runtime_error(QStringLiteral("nothing drawn for %1").arg(name).toStdString());
        const QString path = dir.filePath(name + ".png");
        if (!img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
        ++count;
    }
};

void makeCharacter(const QDir& src, const QDir& outRoot, QTextStream& log)
{
    QElapsedTimer timer;
    timer.start();
    const QString name = src.dirName();
    const Look look = loadLook(src.filePath("look.txt"));
    checkPetDat(src.filePath("pet.dat"));
    for (const QString& item : look.pacpet + look.whack + look.memory + QStringList{look.gobbles})
        if (!knownItem(item))
            throw std::runtime_error(QStringLiteral("%1: no drawing for item '%2'").arg(name, item).toStdString());
    for (const QString& b : look.blocks)
        if (!knownBlock(b))
            throw std::runtime_error(QStringLiteral("%1: no drawing for block '%2'").arg(name, b).toStdString());

    if (!outRoot.mkpath(name))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(outRoot.filePath(name)).toStdString());
    Writer w{QDir(outRoot.filePath(name))};
    const QString datOut = w.dir.filePath("pet.dat");
    QFile::remove(datOut);
    if (!QFile::copy(src.filePath("pet.dat"), datOut))
        throw std::runtime_error(QStringLiteral("cannot copy pet.dat to %1").arg(datOut).toStdString());
    QFile::setPermissions(datOut, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    const QSize canvas(160, 160);
    for (const Frame& f : petFrames(look))
        w.png(f.name, renderPet(look, f.pose, f.extras, canvas));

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
        w.png("preview", renderPet(look, wave, e, QSize(176, 160)));
    }

    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("egg%1").arg(i + 1), drawEgg(look, i, canvas));

    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("memory%1").arg(i + 1), drawMemoryCard(look, i, 60));
    w.png("gobbles", drawItem(look.gobbles, look, 21));
    for (int i = 0; i < 3; ++i)
        w.png(QStringLiteral("pacpet%1").arg(i + 1), drawItem(look.pacpet[i], look, 40));
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("food%1").arg(i + 1), drawItem(look.whack[i], look, 60));

    // The maze walkers: front, back and profile views.
    for (const auto& [suffix, side, line] : {std::tuple{"big", 44, 1.3}, std::tuple{"little", 18, 2.4}}) {
        Pose p = standingPose(look);
        p.line = line;
        p.armL = p.armR = 30;
        // The fox's head and ears are what make it a fox; in a maze cell that is all there is room for.
        const double keep = side < 24 && look.species == "fox" ? 0.6 : 1.0;
        w.png(QStringLiteral("south%1").arg(suffix), renderSprite(look, p, side, keep));
        p.yaw = 180;
        w.png(QStringLiteral("north%1").arg(suffix), renderSprite(look, p, side, keep));
        p.yaw = 90;
        p.footR = 4;
        const QImage east = renderSprite(look, p, side, keep);
        w.png(QStringLiteral("east%1").arg(suffix), east);
        w.png(QStringLiteral("west%1").arg(suffix), east.mirrored(true, false));
    }

    for (int i = 0; i < 3; ++i)
        w.png(QStringLiteral("monster%1").arg(i + 1), drawMonster(look, i, 26));
    {
        Pose shooter = standingPose(look);
        shooter.armL = shooter.armR = 155;
        shooter.lookY = -1;
        shooter.mouth = Mouth::Open;
        shooter.line = 1.4;
        w.png("centipet", renderSprite(look, shooter, 41));
    }
    w.png("boom", drawBoom(26));
    w.png("petboom", drawPetBoom(look, 41));
    w.png("bullet", drawShot(look.bullet, look, 16));
    w.png("mbullet", drawShot(look.monsterBullet, look, 16));
    {
        Pose scared = standingPose(look);
        scared.eyes = Eyes::Wide;
        scared.mouth = Mouth::Ooh;
        scared.armL = scared.armR = 120;
        scared.line = 1.3;
        scared.tail = 20;
        w.png("dodge", renderSprite(look, scared, 46));
    }
    for (int i = 0; i < 5; ++i)
        w.png(QStringLiteral("block%1").arg(i + 1), drawBlock(look.blocks[i], look, 51));

    QString err;
    const QStringList wavs = writeSounds(look, w.dir.path(), &err);
    if (wavs.isEmpty())
        throw std::runtime_error(err.toStdString());

    log << name << ": " << w.count << " pictures, " << wavs.size() << " sounds in " << timer.elapsed() << " ms\n";
    log.flush();
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs no screen; never let a build machine's DISPLAY decide whether this runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription("Draws the characters that ship with Nestorby.");
    cli.addHelpOption();
    cli.addOption({"source", "Folder holding one sub-folder (pet.dat + look.txt) per character.", "dir"});
    cli.addOption({"out", "Folder to write the finished characters into.", "dir"});
    cli.addOption({"only", "Draw just this character.", "name"});
    cli.process(app);

    QTextStream err(stderr), out(stdout);
    if (!cli.isSet("source") || !cli.isSet("out")) {
        err << "makechar: --source and --out are required\n";
        return 2;
    }
    const QDir src(cli.value("source"));
    const QDir outRoot(cli.value("out"));
    if (!QDir().mkpath(outRoot.path())) {
        err << "makechar: cannot create " << outRoot.path() << "\n";
        return 1;
    }
    QStringList names = src.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (cli.isSet("only"))
        names = names.filter(QRegularExpression("^" + QRegularExpression::escape(cli.value("only")) + "$"));
    int made = 0;
    try {
        for (const QString& n : names) {
            const QDir d(src.filePath(n));
            if (!d.exists("look.txt") || !d.exists("pet.dat"))
                continue;
            makeCharacter(d, outRoot, out);
            ++made;
        }
    } catch (const std::exception& e) {
        err << "makechar: " << e.what() << "\n";
        return 1;
    }
    if (made == 0) {
        err << "makechar: no characters found in " << src.path() << "\n";
        return 1;
    }
    return 0;
}
