// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sound file decoded to 16-bit samples as they are asked for, by libsndfile: every WAV
// encoding that character authors' tools write (PCM, float, ADPCM, mu-law, A-law, ...).
#include <QString>
#include <cstdint>
#include <vector>

struct sf_private_tag;

namespace nb {

// A sound file opened for decoding to 16-bit samples, whatever its own encoding.
class SoundFile {
public:
    explicit SoundFile(const QString& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    // False for a missing, unreadable or undecodable file, or one no sound server could play.
    bool ok() const { return file_ != nullptr; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    long long frames() const { return frames_; }
    // Reads up to `frames` frames of interleaved samples; returns how many were read.
    long long read(std::int16_t* out, long long frames);
    // The whole rest of the file.
    std::vector<std::int16_t> readAll();

private:
    // Samples decoded as floats at a time, whatever a read asks for.
    static constexpr int kPieceSamples = 4096;
    sf_private_tag* file_ = nullptr;
    std::vector<float> buffer_;
    int rate_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
};

}  // namespace nb
