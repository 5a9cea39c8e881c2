// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/media/PulseSound.h"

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
        // The sound output asks for far more at once than the decoder takes in one piece.
        SoundFile again(dir.filePath(QString::fromLatin1(c.name) + ".wav"));
        std::vector<std::int16_t> whole(samples.size() + 64);
        EXPECT_EQ(again.read(whole.data(), frames + 32), frames);
        whole.resize(samples.size());
        EXPECT_EQ(whole, samples);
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

// A file the decoder opens delivers every frame it says it holds: a sound that claims a length
// and plays nothing would hold a stream open on the server for silence.
TEST(SoundFile, DeliversWhatItReports) {
    QTemporaryDir dir;
    for (int channels : {1, 2, 8}) {
        SCOPED_TRACE(channels);
        SoundFile file(tone(dir, QString("ms-adpcm-%1").arg(channels), {"-e", "ms-adpcm"}, 8000, channels));
        // Microsoft ADPCM beyond stereo is rare; refusing it is fine, promising it is not.
        if (channels > 2 && !file.ok()) continue;
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(static_cast<long long>(file.readAll().size()), file.frames() * channels);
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

// Tells when a file that was opened for reading is closed again: the sound thread holds a sound
// open until it has played it or given up on it.
class ClosedAfterReading {
public:
    explicit ClosedAfterReading(const QString& path) : fd_(::inotify_init1(IN_CLOEXEC)) {
        if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ClosedAfterReading() {
        if (fd_ >= 0) ::close(fd_);
    }
    ClosedAfterReading(const ClosedAfterReading&) = delete;
    ClosedAfterReading& operator=(const ClosedAfterReading&) = delete;
    // False if it is not closed within a minute, which only a hung sound thread explains.
    bool wait() {
        pollfd p{fd_, POLLIN, 0};
        return fd_ >= 0 && ::poll(&p, 1, 60000) == 1;
    }

private:
    int fd_;
};

// No sound server at all: good files, broken ones and a new sound over each other must all
// come back at once, say nothing, and let the program end.
TEST(PulseSound, SilentAndQuietWithoutAServer) {
    QTemporaryDir dir;
    QByteArray pcm(16000, '\0');
    for (int i = 0; i < pcm.size(); ++i) pcm[i] = (i % 40 < 20) ? '\xC0' : '\x40';
    const QString good = write(dir, "good.wav", wave(1, 1, 8000, 8, pcm));
    const QString junk = write(dir, "junk.wav", "RIFF not really a wave file");
    const QString last = write(dir, "last.wav", wave(1, 1, 8000, 8, pcm));
    ClosedAfterReading lastLetGo(last);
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
            // Once the sound thread lets go of the last sound, it has looked for the server and
            // been through everything asked of it.
            sound.play(last);
            EXPECT_TRUE(lastLetGo.wait());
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

// A private PulseAudio server with one null sink, reachable only through a socket in a folder of
// its own, which this program and the pactl it starts speak to while it lives.
class SoundServer {
public:
    explicit SoundServer(const QString& folder) : folder_(folder) {
        saved_ = {{"PULSE_SERVER", qgetenv("PULSE_SERVER")},
                  {"HOME", qgetenv("HOME")},
                  {"XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR")},
                  {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME")}};
        QDir().mkpath(folder + "/home");
        QDir().mkpath(folder + "/run");
        QFile::setPermissions(folder + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(folder + "/home"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder + "/run"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + "/home/.config"));
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + folder + "/native"));
    }
    ~SoundServer() {
        stop();
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Starts the server, and waits until it answers.
    bool start() {
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--system=no", "--exit-idle-time=-1", "--use-pid-file=no",
                       "--realtime=no", "--log-target=stderr", "-L",
                       "module-native-protocol-unix socket=" + folder_ + "/native auth-anonymous=1", "-L",
                       "module-null-sink sink_name=nestorby_test rate=44100 channels=2"});
        if (!server_.waitForStarted(10000)) return false;
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (pactl({"info"}).has_value()) return true;
            if (server_.state() != QProcess::Running) return false;
            QThread::msleep(50);
        }
        return false;
    }
    void stop() {
        events_.kill();
        events_.waitForFinished(5000);
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(10000)) server_.kill();
        server_.waitForFinished(5000);
    }
    // What pactl prints for these arguments, or nothing if it failed.
    std::optional<QString> pactl(const QStringList& args) {
        QProcess p;
        p.start("pactl", args);
        if (!p.waitForFinished(10000) || p.exitCode() != 0) return std::nullopt;
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    // The names of the sounds the server holds in its cache.
    QStringList samples() {
        QStringList names;
        for (const QString& line : pactl({"list", "short", "samples"}).value_or(QString()).split('\n'))
            if (!line.isEmpty()) names << line.split('\t').value(1);
        return names;
    }
    // Starts listening to the server's news of its sink inputs (its streams to the sound card).
    // Returns once the news flows: a change the test makes to the sink is heard of.
    bool listen() {
        events_.start("pactl", {"subscribe"});
        if (!events_.waitForStarted(10000)) return false;
        static const QRegularExpression sinkNews("Event '\\w+' on sink #");
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            pactl({"set-sink-mute", "nestorby_test", "toggle"});
            events_.waitForReadyRead(200);
            while (events_.canReadLine())
                if (sinkNews.match(QString::fromLocal8Bit(events_.readLine())).hasMatch()) return true;
        }
        return false;
    }
    // The next news of a sink input within the time: what happened ("new", "remove", ...) and
    // its number; an empty kind when none came.
    std::pair<QString, int> next(int timeoutMs = 8000) {
        static const QRegularExpression event("Event '(\\w+)' on sink-input #(\\d+)");
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (events_.canReadLine()) {
                const auto m = event.match(QString::fromLocal8Bit(events_.readLine()));
                if (m.hasMatch()) return {m.captured(1), m.captured(2).toInt()};
            }
            events_.waitForReadyRead(50);
        }
        return {};
    }
    // Waits for news of that kind; the sink input's number, or -1.
    int next(const QString& what, int timeoutMs = 8000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const auto [kind, number] = next(int(std::max<qint64>(1, deadline.remainingTime())));
            if (kind == what) return number;
        }
        return -1;
    }

private:
    QString folder_;
    QProcess server_, events_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// A sound is handed to the server once and played from its cache: the server shows a stream for
// it each time it plays, and holds it under one name. A server that went away and was started
// again gets it anew and plays it; when the program ends, the server forgets it.
TEST(PulseSound, PlaysFromTheServersCacheAndAfterTheServerRestarts) {
    QTemporaryDir dir;
    const QString beep = tone(dir, "beep", {"-e", "signed-integer", "-b", "16"}, 22050, 1);
    SoundServer server(dir.path() + "/server");
    ASSERT_TRUE(server.start()) << "no private sound server";
    ASSERT_TRUE(server.listen());
    {
        PulseSound sound(std::chrono::milliseconds(0));
        sound.play(beep);
        EXPECT_GE(server.next("new"), 0) << "the first sound did not play";
        const QStringList held = server.samples();
        ASSERT_EQ(held.size(), 1);
        EXPECT_TRUE(held[0].startsWith("nestorby-")) << held[0].toStdString();
        EXPECT_GE(server.next("remove"), 0) << "the first sound did not end";
        sound.play(beep);
        EXPECT_GE(server.next("new"), 0) << "the sound did not play again";
        EXPECT_EQ(server.samples(), held) << "given to the server twice";

        server.stop();
        ASSERT_TRUE(server.start()) << "the sound server did not start again";
        ASSERT_TRUE(server.listen());
        EXPECT_TRUE(server.samples().isEmpty());
        // The first sound after the restart may find the old connection not yet broken; the next
        // one surely plays.
        sound.play(beep);
        int played = server.next("new", 3000);
        if (played < 0) {
            sound.play(beep);
            played = server.next("new");
        }
        EXPECT_GE(played, 0) << "no sound played after the server restarted";
        EXPECT_EQ(server.samples(), held);
    }
    EXPECT_TRUE(server.samples().isEmpty()) << "the server still holds the sounds of a program that ended";
}

// A newer sound stops the one still playing, and plays itself: a sound played from the cache, and
// one too long for it, played on a stream of its own.
TEST(PulseSound, NewerSoundStopsTheOneStillPlaying) {
    QTemporaryDir dir;
    const QString beep = tone(dir, "beep", {"-e", "signed-integer", "-b", "16"}, 22050, 1);
    SoundServer server(dir.path() + "/server");
    ASSERT_TRUE(server.start()) << "no private sound server";
    ASSERT_TRUE(server.listen());
    struct Case {
        const char* what;
        const char* rate;
        const char* seconds;
        bool cached;
    };
    for (const Case& c :
         {Case{"from the cache", "22050", "3", true}, Case{"on a stream", "44100", "14", false}}) {
        SCOPED_TRACE(c.what);
        const QString hum = dir.path() + "/hum" + c.seconds + ".wav";
        QProcess sox;
        sox.start("sox",
                  {"-q", "-n", "-r", c.rate, "-c", "2", "-b", "16", hum, "synth", c.seconds, "sine", "220"});
        ASSERT_TRUE(sox.waitForFinished(20000) && sox.exitCode() == 0);
        PulseSound sound;
        sound.play(hum);
        const int first = server.next("new");
        ASSERT_GE(first, 0) << "the long sound did not play";
        EXPECT_EQ(server.samples().size(), c.cached ? 1 : 0);
        sound.play(beep);
        // Well within the long sound's length.
        const QDeadlineTimer cut(2000);
        bool firstEnded = false;
        int second = -1;
        while (!cut.hasExpired() && (!firstEnded || second < 0)) {
            const auto [kind, number] = server.next(int(std::max<qint64>(1, cut.remainingTime())));
            if (kind == "remove" && number == first) firstEnded = true;
            if (kind == "new" && number != first) second = number;
        }
        EXPECT_GE(second, 0) << "the newer sound did not play";
        EXPECT_TRUE(firstEnded) << "the long sound played on under the newer one";
    }
}

}  // namespace
}  // namespace nb::test
