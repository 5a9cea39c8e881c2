#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "app/toolkit/PulseSound.h"

namespace nb::test {
namespace {

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile f(dir.path() + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

QByteArray u32(quint32 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}
QByteArray u16(quint16 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

// A RIFF WAVE file with the given format tag and the given bytes as its data.
QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data) {
    const quint16 align = static_cast<quint16>(channels * std::max(1, bits / 8));
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(tag) + u16(channels) + u32(rate) +
           u32(rate * align) + u16(align) + u16(bits) + "data" + u32(data.size()) + data;
}

// A 440 Hz tone at half of full scale in the encoding the sox arguments ask for.
QString tone(const QTemporaryDir& dir, const QString& name, const QStringList& format, int rate,
             int channels) {
    const QString path = dir.path() + "/" + name + ".wav";
    QStringList args{"-q", "-n", "-r", QString::number(rate), "-c", QString::number(channels)};
    args << format << path << "synth"
         << "0.3"
         << "sine"
         << "440"
         << "vol"
         << "0.5";
    QProcess sox;
    sox.start("sox", args);
    EXPECT_TRUE(sox.waitForFinished(20000)) << "sox did not run";
    EXPECT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
    return path;
}

// The formats that character authors' tools write, each decoded to the right rate, length,
// loudness and pitch, in every channel.
TEST(SoundFile, DecodesEveryCommonWaveEncoding) {
    struct Case {
        const char* name;
        QStringList format;
        int rate;
        int channels;
    };
    const std::vector<Case> cases = {
        {"pcm8-mono-8000", {"-e", "unsigned-integer", "-b", "8"}, 8000, 1},
        {"pcm8-stereo-11025", {"-e", "unsigned-integer", "-b", "8"}, 11025, 2},
        {"pcm16-mono-22050", {"-e", "signed-integer", "-b", "16"}, 22050, 1},
        {"pcm16-stereo-44100", {"-e", "signed-integer", "-b", "16"}, 44100, 2},
        {"pcm16-stereo-48000", {"-e", "signed-integer", "-b", "16"}, 48000, 2},
        {"pcm24-mono-32000", {"-e", "signed-integer", "-b", "24"}, 32000, 1},
        {"float32-mono-16000", {"-e", "floating-point", "-b", "32"}, 16000, 1},
        {"ima-adpcm-mono-22050", {"-e", "ima-adpcm"}, 22050, 1},
        {"ima-adpcm-stereo-11025", {"-e", "ima-adpcm"}, 11025, 2},
        {"ms-adpcm-mono-8000", {"-e", "ms-adpcm"}, 8000, 1},
        {"mu-law-mono-8000", {"-e", "u-law"}, 8000, 1},
        {"a-law-mono-8000", {"-e", "a-law"}, 8000, 1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFile file(tone(dir, c.name, c.format, c.rate, c.channels));
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.rate(), c.rate);
        EXPECT_EQ(file.channels(), c.channels);
        const std::vector<std::int16_t> samples = file.readAll();
        const long long frames = static_cast<long long>(samples.size()) / c.channels;
        EXPECT_EQ(frames, file.frames());
        // ADPCM fills its last block; everything else is exact.
        EXPECT_GE(frames, static_cast<long long>(0.3 * c.rate) - 1);
        EXPECT_LE(frames, static_cast<long long>(0.3 * c.rate) + 2048);
        for (int ch = 0; ch < c.channels; ++ch) {
            int peak = 0;
            int crossings = 0;
            const long long tone = static_cast<long long>(0.3 * c.rate);
            for (long long i = 0; i < tone; ++i) {
                const int v = samples[static_cast<size_t>(i * c.channels + ch)];
                peak = std::max(peak, std::abs(v));
                if (i > 0 && (samples[static_cast<size_t>((i - 1) * c.channels + ch)] < 0) != (v < 0))
                    ++crossings;
            }
            EXPECT_NEAR(peak, 16384, 2500) << "channel " << ch;
            EXPECT_NEAR(crossings, 2 * 440 * 0.3, 8) << "channel " << ch;
        }
    }
}

// What cannot be played is refused up front, never half decoded into noise.
TEST(SoundFile, RefusesWhatCannotPlay) {
    QTemporaryDir dir;
    const QByteArray pcm(400, '\x40');
    const QByteArray good = wave(1, 1, 8000, 8, pcm);
    struct Case {
        const char* name;
        QString path;
    };
    const std::vector<Case> cases = {
        {"no path", QString()},
        {"missing", dir.path() + "/absent.wav"},
        {"a folder", dir.path()},
        {"empty", write(dir, "empty.wav", {})},
        {"not a sound", write(dir, "junk.wav", "RIFF not really a wave file at all")},
        {"header cut short", write(dir, "cut.wav", good.left(30))},
        {"no samples", write(dir, "nodata.wav", wave(1, 1, 8000, 8, {}))},
        {"unknown encoding", write(dir, "codec.wav", wave(0x3039, 1, 8000, 8, pcm))},
        {"no channels", write(dir, "nochan.wav", wave(1, 0, 8000, 8, pcm))},
        {"no rate", write(dir, "norate.wav", wave(1, 1, 0, 8, pcm))},
        {"a pipe", dir.path() + "/pipe.wav"},
    };
    // Opening a pipe for reading would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path() + "/pipe.wav").constData(), 0600), 0);
    for (const Case& c : cases) {
        SoundFile file(c.path);
        EXPECT_FALSE(file.ok()) << c.name;
        EXPECT_TRUE(file.readAll().empty()) << c.name;
    }
    // Data shorter than its header says plays what there is.
    SoundFile shortData(write(dir, "short.wav", good.left(44 + 100)));
    ASSERT_TRUE(shortData.ok());
    EXPECT_EQ(shortData.readAll().size(), 100u);
}

// What sox itself decodes the file to, as 16-bit samples.
std::vector<std::int16_t> soxDecoded(const QString& path) {
    QProcess sox;
    sox.start("sox", {"-q", "-D", path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"});
    EXPECT_TRUE(sox.waitForFinished(20000)) << "sox did not run";
    const QByteArray raw = sox.readAllStandardOutput();
    std::vector<std::int16_t> samples(static_cast<size_t>(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

// Sample for sample what sox makes of the same file: the predictors and tables of the block
// and companding encodings must be exact; wider samples may round differently by one step.
TEST(SoundFile, DecodesAsSoxDoes) {
    struct Case {
        const char* name;
        QStringList format;
        int channels;
        int tolerance;
    };
    const std::vector<Case> cases = {
        {"ima-adpcm-mono", {"-e", "ima-adpcm"}, 1, 0},
        {"ima-adpcm-stereo", {"-e", "ima-adpcm"}, 2, 0},
        {"ms-adpcm-mono", {"-e", "ms-adpcm"}, 1, 0},
        {"ms-adpcm-stereo", {"-e", "ms-adpcm"}, 2, 0},
        {"mu-law-stereo", {"-e", "u-law"}, 2, 0},
        {"a-law-stereo", {"-e", "a-law"}, 2, 0},
        {"pcm32-extensible", {"-e", "signed-integer", "-b", "32"}, 1, 1},
        {"pcm16-six-channels-extensible", {"-e", "signed-integer", "-b", "16"}, 6, 0},
        {"float64", {"-e", "floating-point", "-b", "64"}, 1, 1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tone(dir, c.name, c.format, 11025, c.channels);
        SoundFile file(path);
        ASSERT_TRUE(file.ok());
        const std::vector<std::int16_t> ours = file.readAll();
        const std::vector<std::int16_t> theirs = soxDecoded(path);
        // sox plays the padding of the last ADPCM block too; the fact chunk says where the tone ends.
        EXPECT_EQ(file.frames(), static_cast<long long>(0.3 * 11025));
        EXPECT_EQ(static_cast<long long>(ours.size()), file.frames() * c.channels);
        ASSERT_LE(ours.size(), theirs.size());
        EXPECT_LT(theirs.size() - ours.size(), 2048u * c.channels);
        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - theirs[i]));
        EXPECT_LE(worst, c.tolerance);
    }
}

QByteArray chunk(const QByteArray& id, const QByteArray& bytes) {
    return id + u32(static_cast<quint32>(bytes.size())) + bytes +
           (bytes.size() % 2 ? QByteArray(1, '\0') : "");
}
QByteArray format(quint16 tag, quint16 channels, quint16 align, quint16 bits, const QByteArray& extra = {}) {
    QByteArray f = u16(tag) + u16(channels) + u32(8000) + u32(8000u * align) + u16(align) + u16(bits);
    if (!extra.isNull()) f += u16(static_cast<quint16>(extra.size())) + extra;
    return chunk("fmt ", f);
}
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + u32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

// Headers that other tools or damage leave behind: the length is always what the file holds,
// and a header that would make the reader guess is refused.
TEST(SoundFile, ReadsOddHeadersSafely) {
    const QByteArray pcm(100, '\x40');
    const QByteArray fmt8 = format(1, 1, 1, 8);
    // Microsoft ADPCM: samples per block and the seven usual coefficient pairs; its blocks start
    // with the number of a pair.
    QByteArray table = u16(500) + u16(7);
    for (int pair : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
        table += u16(static_cast<quint16>(pair));
    struct Case {
        const char* name;
        QByteArray bytes;
        long long frames;  // 0: refused
    };
    const std::vector<Case> cases = {
        {"odd unknown chunk before the format", riff(chunk("LIST", "abc") + fmt8 + chunk("data", pcm)), 100},
        {"data size past the end", riff(fmt8 + "data" + u32(0xFFFFFFFF) + pcm), 100},
        {"odd data size of 16-bit samples", riff(format(1, 1, 2, 16) + chunk("data", pcm.left(99))), 49},
        {"format after the data", riff(chunk("data", pcm) + fmt8), 0},
        {"no format", riff(chunk("data", pcm)), 0},
        {"nine channels", riff(format(1, 9, 9, 8) + chunk("data", pcm)), 0},
        {"unknown chunk past the end", riff(fmt8 + "junk" + u32(0x7FFFFFF0) + chunk("data", pcm)), 0},
        {"format too short", riff(chunk("fmt ", u16(1) + u16(1) + u32(8000)) + chunk("data", pcm)), 0},
        {"IMA ADPCM without block size", riff(format(0x11, 1, 0, 4, u16(0)) + chunk("data", pcm)), 0},
        {"MS ADPCM without block size", riff(format(2, 1, 0, 4, table) + chunk("data", pcm)), 0},
        {"MS ADPCM with a huge table",
         riff(format(2, 1, 256, 4, u16(500) + u16(0xFFFF)) + chunk("data", pcm)), 0},
        {"float of 16 bits", riff(format(3, 1, 2, 16) + chunk("data", pcm)), 0},
        // 36-byte blocks hold 65 frames; 12 bytes left over hold a header and 16 more.
        {"IMA ADPCM with a partial last block",
         riff(format(0x11, 1, 36, 4, u16(65)) + chunk("data", pcm.left(48))), 65 + 17},
        {"IMA ADPCM with its length in a fact chunk",
         riff(format(0x11, 1, 36, 4, u16(65)) + chunk("fact", u32(70)) + chunk("data", pcm.left(72))), 70},
        // 100 bytes: a 7-byte header and 93 bytes of two samples each, after the two in the header.
        {"MS ADPCM with a partial block",
         riff(format(2, 1, 256, 4, table) + chunk("data", QByteArray(1, '\0') + pcm.left(99))), 2 + 186},
        {"extensible naming A-law",
         riff(format(0xFFFE, 1, 1, 8,
                     u16(8) + u32(4) + u16(6) + QByteArray::fromHex("000000001000800000aa00389b71")) +
              chunk("data", pcm)),
         100},
        {"extensible naming nothing known",
         riff(format(0xFFFE, 1, 1, 8, u16(8) + u32(4) + u16(6) + QByteArray(14, '\x11')) +
              chunk("data", pcm)),
         0},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFile file(write(dir, QString("odd%1.wav").arg(n++), c.bytes));
        ASSERT_EQ(file.ok(), c.frames > 0);
        if (!file.ok()) continue;
        EXPECT_EQ(file.frames(), c.frames);
        EXPECT_EQ(static_cast<long long>(file.readAll().size()), c.frames * file.channels());
    }
}

// Reads everything written to standard output and standard error while it lives.
class CapturedOutput {
public:
    explicit CapturedOutput(const QString& path) {
        std::fflush(stdout);
        std::fflush(stderr);
        file_ = ::open(QFile::encodeName(path).constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        out_ = ::dup(1);
        err_ = ::dup(2);
        ::dup2(file_, 1);
        ::dup2(file_, 2);
    }
    ~CapturedOutput() { restore(); }
    void restore() {
        if (file_ < 0) return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(out_, 1);
        ::dup2(err_, 2);
        ::close(out_);
        ::close(err_);
        ::close(file_);
        file_ = -1;
    }

private:
    int file_ = -1, out_ = -1, err_ = -1;
};

// No sound server at all: good files, broken ones and a new sound over each other must all
// come back at once, say nothing, and let the program end.
// Sets environment variables for one scope and puts back what was there.
class ScopedEnvironment {
public:
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
    }

private:
    void remember(const char* name) {
        for (const auto& entry : saved_)
            if (entry.first == name) return;
        saved_.emplace_back(name, qgetenv(name));
    }
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};

bool libpulseLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpulse");
}

// libpulse is loaded only where it would find a server to try, as libpulse itself looks for one.
TEST(PulseSound, LoadsLibpulseOnlyWhereAServerMayBe) {
    if (QFileInfo::exists(QStringLiteral("/run/pulse/native")) ||
        QFileInfo::exists(QStringLiteral("/var/run/pulse/native")))
        GTEST_SKIP() << "a system-wide sound server runs here";
    QTemporaryDir dir;
    const QString runtime = dir.path() + "/run", config = dir.path() + "/config";
    ASSERT_TRUE(QDir().mkpath(runtime + "/pulse") && QDir().mkpath(config + "/pulse"));
    ScopedEnvironment env;
    env.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    env.set("XDG_CONFIG_HOME", QFile::encodeName(config));
    env.unset("PULSE_SERVER");
    env.unset("PULSE_CLIENTCONFIG");
    env.unset("PULSE_RUNTIME_PATH");
    const QString userConfig = config + "/pulse/client.conf";
    write(dir, "run/pulse/other", "not the socket");
    write(dir, "config/pulse/client.conf", "; default-server = tcp:elsewhere\nautospawn = no\n");
    ASSERT_FALSE(soundServerMayBeThere());
    {
        // Nor without a runtime folder, when the per-machine one holds no socket.
        ScopedEnvironment noRuntime;
        noRuntime.unset("XDG_RUNTIME_DIR");
        ASSERT_TRUE(QDir().mkpath(config + "/pulse/0123abcd-runtime"));
        EXPECT_FALSE(soundServerMayBeThere());
    }

    // Nowhere to play: sounds are silent and libpulse stays out of the program.
    const bool loadedBefore = libpulseLoaded();
    const QString good = write(dir, "good.wav", wave(1, 1, 8000, 16, QByteArray(800, '\x10')));
    {
        PulseSound sound;
        sound.play(good);
        sound.play(good);
    }
    if (!loadedBefore) EXPECT_FALSE(libpulseLoaded());

    // A server that turns up while the program runs is found at the next look, and a sound asked
    // for before then does not look again.
    if (!loadedBefore) {
        PulseSound sound(std::chrono::milliseconds(300));
        sound.play(good);
        write(dir, "run/pulse/native", "");
        sound.play(good);
        EXPECT_FALSE(libpulseLoaded());
        QThread::msleep(350);
        sound.play(good);
        // The worker loads libpulse on its own thread.
        for (int i = 0; i < 100 && !libpulseLoaded(); ++i) QThread::msleep(20);
        EXPECT_TRUE(libpulseLoaded());
        QFile::remove(runtime + "/pulse/native");
    }

    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"server in the environment", [&] { env.set("PULSE_SERVER", "tcp:localhost:4713"); }},
        {"the user's server's socket", [&] { write(dir, "run/pulse/native", ""); }},
        {"server in the user's configuration",
         [&] {
             write(dir, "config/pulse/client.conf", "autospawn = no\n  default-server = tcp:elsewhere\n");
         }},
        {"server in a named configuration",
         [&] {
             env.set("PULSE_CLIENTCONFIG",
                     QFile::encodeName(write(dir, "mine.conf", "default-server=unix:/x\n")));
         }},
        {"the socket in a runtime folder named apart",
         [&] {
             ASSERT_TRUE(QDir().mkpath(dir.path() + "/elsewhere"));
             write(dir, "elsewhere/native", "");
             env.set("PULSE_RUNTIME_PATH", QFile::encodeName(dir.path() + "/elsewhere"));
         }},
        {"no runtime folder: the socket in the per-machine one",
         [&] {
             env.unset("XDG_RUNTIME_DIR");
             ASSERT_TRUE(QDir().mkpath(config + "/pulse/0123abcd-runtime"));
             write(dir, "config/pulse/0123abcd-runtime/native", "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_TRUE(soundServerMayBeThere());
        // Back to nowhere for the next case.
        env.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        env.unset("PULSE_SERVER");
        env.unset("PULSE_CLIENTCONFIG");
        env.unset("PULSE_RUNTIME_PATH");
        QFile::remove(runtime + "/pulse/native");
        QFile::remove(config + "/pulse/0123abcd-runtime/native");
        write(dir, "config/pulse/client.conf", "autospawn = no\n");
        ASSERT_FALSE(soundServerMayBeThere());
    }
}

TEST(PulseSound, SilentAndQuietWithoutAServer) {
    QTemporaryDir dir;
    QByteArray pcm(16000, '\0');
    for (int i = 0; i < pcm.size(); ++i) pcm[i] = (i % 40 < 20) ? '\xC0' : '\x40';
    const QString good = write(dir, "good.wav", wave(1, 1, 8000, 8, pcm));
    const QString junk = write(dir, "junk.wav", "RIFF not really a wave file");
    const QByteArray serverBefore = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + dir.path() + "/no-server"));
    const QString log = dir.path() + "/output.txt";
    {
        CapturedOutput captured(log);
        {
            PulseSound sound;
            for (int round = 0; round < 5; ++round)
                for (const QString& path : {good, junk, dir.path() + "/absent.wav", QString(), good}) {
                    sound.play(path);
                    QCoreApplication::processEvents();
                }
            QThread::msleep(300);
        }
        captured.restore();
    }
    if (serverBefore.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", serverBefore);
    QFile out(log);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray());
}

}  // namespace
}  // namespace nb::test
