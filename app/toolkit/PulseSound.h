#pragma once
// Sound through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio server): a
// WAV file is decoded with libsndfile and played on a stream of its own, opened when the sound
// starts and closed when it ends or a newer sound takes its place. All server work happens on a
// worker thread, started at the first sound, so the event thread never waits for the server.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Services.h"

struct sf_private_tag;  // libsndfile's SNDFILE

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
    sf_private_tag* file_ = nullptr;
    int fd_ = -1;
    int rate_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
    bool floats_ = false;
    std::vector<float> floatBuffer_;
};

class PulseSound : public Sound {
public:
    PulseSound();
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    void play(const QString& path) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace nb
