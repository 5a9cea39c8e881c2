#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "app/toolkit/QtServices.h"

namespace nb::test {
namespace {

QByteArray wav(int samples) {
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const qint16 v = static_cast<qint16>((i % 50 < 25) ? 3000 : -3000);
        pcm[2 * i] = static_cast<char>(v & 0xFF);
        pcm[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
           u16(2) + u16(16) + "data" + u32(pcm.size()) + pcm;
}

// Whatever the machine has for sound (here usually nothing), playing must come back at once
// and never report anything: good files, a new sound over one still playing, broken files.
TEST(QtSound, PlaysAndReplacesWithoutEverBlocking) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString a = write("a.wav", wav(11025));
    const QString b = write("b.wav", wav(4000));
    const QString junk = write("junk.wav", "RIFF not really a wave file");
    QtSound sound;
    EXPECT_EQ(sound.current(), QString());
    sound.prepare(a);
    sound.prepare(b);
    EXPECT_EQ(sound.sounds(), 2);
    for (const QString& path : {a, b, junk, dir.path() + "/absent.wav", a}) {
        sound.play(path);
        EXPECT_EQ(sound.current(), path);  // the new sound takes the place of the old one
        QCoreApplication::processEvents();
    }
    // Let the back end finish whatever it started; nothing may hang or crash meanwhile.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(sound.current(), a);
    // Each file was read once, however often it played.
    EXPECT_EQ(sound.sounds(), 4);
}

}  // namespace
}  // namespace nb::test
