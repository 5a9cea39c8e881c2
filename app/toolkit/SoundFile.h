#pragma once
// A RIFF WAVE file decoded to 16-bit samples as they are asked for: PCM (8, 16, 24 and 32 bits),
// IEEE float (32 and 64 bits), IMA and Microsoft ADPCM, mu-law and A-law, plain or in an
// extensible header. Only the header and the block being decoded are ever held in memory.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace nb {

// A sound file opened for decoding to 16-bit samples, whatever its own encoding.
class SoundFile {
public:
    explicit SoundFile(const QString& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    // False for a missing, unreadable or undecodable file, or one no sound server could play.
    bool ok() const { return reader_ != nullptr; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    long long frames() const { return frames_; }
    // Reads up to `frames` frames of interleaved samples; returns how many were read.
    long long read(std::int16_t* out, long long frames);
    // The whole rest of the file.
    std::vector<std::int16_t> readAll();

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    int rate_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
};

}  // namespace nb
