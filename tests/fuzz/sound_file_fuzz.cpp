// A sound file, any bytes, through the WAV reader that playing uses: a sound whose length is
// what the bytes can hold and that decodes the same however it is read, or a refusal.
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "FuzzTarget.h"
#include "app/toolkit/SoundFile.h"

namespace {
QTemporaryDir* dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietQtMessages();
    dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = dir->filePath(QStringLiteral("sound.wav"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == qint64(size));
    file.close();

    nb::SoundFile whole(path);
    const std::vector<std::int16_t> all = whole.readAll();
    if (!whole.ok()) {
        FUZZ_CHECK(all.empty());
        return 0;
    }
    const long long channels = whole.channels();
    FUZZ_CHECK(channels >= 1 && channels <= 8 && whole.rate() > 0);
    // No encoding holds more than two frames a byte.
    FUZZ_CHECK(whole.frames() > 0 && whole.frames() <= 2 * static_cast<long long>(size) + 2);
    FUZZ_CHECK(static_cast<long long>(all.size()) <= whole.frames() * channels);
    FUZZ_CHECK(all.size() % static_cast<size_t>(channels) == 0);

    // The same samples read a few frames at a time, as the sound server asks for them.
    nb::SoundFile pieces(path);
    FUZZ_CHECK(pieces.ok() && pieces.frames() == whole.frames());
    std::vector<std::int16_t> again;
    std::vector<std::int16_t> buffer(1000 * static_cast<size_t>(channels));
    for (long long want = 1;; want = want * 3 % 997 + 1) {
        const long long got = pieces.read(buffer.data(), want);
        FUZZ_CHECK(got >= 0 && got <= want);
        if (got == 0) break;
        again.insert(again.end(), buffer.begin(), buffer.begin() + got * channels);
    }
    FUZZ_CHECK(again == all);
    FUZZ_CHECK(pieces.read(buffer.data(), 1) == 0);
    return 0;
}
