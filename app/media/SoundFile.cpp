// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFile.h"

#include <pulse/sample.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/system/FileRead.h"

namespace nb {

SoundFile::SoundFile(const QString& path) {
    // The file may have been swapped for a pipe since it was looked at; reading one would stall
    // every later sound. So only a regular file, opened without waiting, goes to the decoder.
    const int fd = openRegularFile(path);
    if (fd < 0) return;
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (!file) {
        ::close(fd);
        return;
    }
    // Whatever the sound server could not take is refused here, before any server is asked.
    if (info.channels < 1 || info.channels > static_cast<int>(PA_CHANNELS_MAX) || info.samplerate < 1 ||
        static_cast<unsigned>(info.samplerate) > PA_RATE_MAX || info.frames <= 0) {
        sf_close(file);
        return;
    }
    file_ = file;
    rate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(file_);
}

long long SoundFile::read(std::int16_t* out, long long frames) {
    if (!file_ || frames <= 0) return 0;
    // Read as floats in [-1, 1], whatever the file holds: libsndfile reads floating-point files as
    // 16-bit either unscaled (0.5 becomes 0) or scaled to the file's own peak, which changes how
    // loud the sound is. 16-bit samples pass through floats exactly. The floats come a piece at a
    // time: the sound output asks for 64 KiB of samples at once, which as floats would be twice
    // that, held for as long as a long sound plays.
    const long long piece = std::max(1, kPieceSamples / channels_);
    const size_t channels = static_cast<size_t>(channels_);
    buffer_.resize(static_cast<size_t>(std::min(frames, piece)) * channels);
    long long done = 0;
    while (done < frames) {
        const long long want = std::min(piece, frames - done);
        const sf_count_t got = sf_readf_float(file_, buffer_.data(), want);
        if (got <= 0) break;
        std::int16_t* to = out + static_cast<size_t>(done) * channels;
        for (size_t i = 0; i < static_cast<size_t>(got) * channels; ++i)
            to[i] =
                static_cast<std::int16_t>(std::lrint(std::clamp(buffer_[i] * 32768.0f, -32768.0f, 32767.0f)));
        done += got;
        if (got < want) break;
    }
    return done;
}

std::vector<std::int16_t> SoundFile::readAll() {
    std::vector<std::int16_t> samples;
    if (!file_) return samples;
    constexpr long long kChunkFrames = 4096;
    std::vector<std::int16_t> chunk(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(channels_));
    while (const long long got = read(chunk.data(), kChunkFrames))
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * channels_);
    return samples;
}

}  // namespace nb
