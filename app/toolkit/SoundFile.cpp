/*
 * Decodes RIFF WAVE files to interleaved 16-bit samples on demand. The constructor walks the
 * chunks, checks the format and hands over its Reader only once everything has passed, so a
 * non-null reader_ marks a usable file. Each read goes to that Reader, which either converts plain
 * samples straight into the caller's buffer or decodes one ADPCM block into its own buffer and
 * copies from there. Both ways share position, the byte offset within the samples, and framesLeft,
 * which ends the reading. File reads name their offset, so the descriptor's own position plays no
 * part.
 */
#include "SoundFile.h"

#include <pulse/sample.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "FileRead.h"

namespace nb {

namespace {

// Also the size of the per-channel arrays in decodeMs; the constructor's check against it keeps
// their indexes in range.
constexpr int kMostChannels = 8;
// Samples are decoded this many frames at a time at most.
constexpr long long kChunkFrames = 4096;
// A file is searched this far for its format and samples, chunk by chunk.
constexpr int kMostChunks = 1024;
// The longest format chunk read; a Microsoft ADPCM table of 256 pairs fits with room to spare.
constexpr std::uint32_t kMostFormatBytes = 2048;
// Block headers name a coefficient pair with one byte.
constexpr int kMostCoefficients = 256;

enum Encoding : std::uint16_t {
    kPcm = 0x0001,
    kMsAdpcm = 0x0002,
    kFloat = 0x0003,
    kALaw = 0x0006,
    kMuLaw = 0x0007,
    kImaAdpcm = 0x0011,
    kExtensible = 0xFFFE,
};

// Put together byte by byte, so neither the host's byte order nor alignment matters: 0x34 0x12
// gives 0x1234.
std::uint16_t u16At(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::int16_t s16At(const std::uint8_t* p) {
    return static_cast<std::int16_t>(u16At(p));
}
// Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more would
// be shifted into the sign.
std::uint32_t u32At(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Up to n bytes from the given offset; fewer only at the end of the file or on an error.
size_t readAt(int fd, long long offset, void* into, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, static_cast<char*>(into) + got, n - got,
                                  static_cast<off_t>(offset + static_cast<long long>(got)));
        // A signal came before any byte was read; the same offset is tried again.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

// The code is stored inverted. The bias of 0x84 is added before the shift and taken off after it:
// code 0x00 becomes 0xFF, exponent 7, magnitude (120 + 132) << 7 = 32256, result 132 - 32256 =
// -32124. Code 0xFF gives 0.
std::int16_t fromMuLaw(std::uint8_t code) {
    code = static_cast<std::uint8_t>(~code);
    const int exponent = (code >> 4) & 7;
    const int magnitude = (((code & 0x0F) << 3) + 0x84) << exponent;
    return static_cast<std::int16_t>((code & 0x80) ? 0x84 - magnitude : magnitude - 0x84);
}

// Exponent 0 has no implied leading bit, the others add it with 0x100; the 8 puts the result in
// the middle of its step. Code 0xD5 becomes 0x80 and gives 8, code 0x55 gives -8, so no code
// decodes to exactly 0.
std::int16_t fromALaw(std::uint8_t code) {
    code ^= 0x55;
    const int exponent = (code >> 4) & 7;
    int magnitude = (code & 0x0F) << 4;
    magnitude = exponent == 0 ? magnitude + 8 : (magnitude + 0x108) << (exponent - 1);
    return static_cast<std::int16_t>((code & 0x80) ? magnitude : -magnitude);
}

constexpr std::array<int, 89> kImaSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by a code without its sign bit: small differences move one step down the table, large
// ones up to eight steps up.
constexpr std::array<int, 8> kImaIndexSteps = {-1, -1, -1, -1, 2, 4, 6, 8};

// Factors in 256ths, indexed by the whole four-bit code: 230 shrinks the step to about nine
// tenths, 768 triples it.
constexpr std::array<int, 16> kMsAdaptation = {230, 230, 230, 230, 307, 409, 512, 614,
                                               768, 614, 512, 409, 307, 230, 230, 230};
// The table that Microsoft ADPCM files carry, for extensible headers that have no room for one.
constexpr std::array<std::array<int, 2>, 7> kMsStandardCoefficients = {
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

}  // namespace

// The open file and its decoding state. It owns the descriptor, so an early return from the
// constructor of SoundFile closes the file along with it.
struct SoundFile::Reader {
    int fd = -1;
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleBytes = 0;  // per sample for the sample-by-sample encodings
    long long dataStart = 0;
    long long dataBytes = 0;
    long long position = 0;  // bytes of the samples consumed
    long long framesLeft = 0;
    std::vector<std::uint8_t> bytes;

    // The block encodings: each block starts afresh and holds framesPerBlock frames.
    int blockAlign = 0;
    // The smaller of what blockAlign bytes can hold and what the header declares, if it declares a
    // count.
    int framesPerBlock = 0;
    std::vector<std::array<int, 2>> coefficients;
    // Interleaved samples, kept between reads because a caller may ask for less than a block.
    std::vector<std::int16_t> block;
    size_t blockRead = 0;  // samples of the decoded block already handed out
    size_t blockSize = 0;  // samples in the decoded block

    ~Reader() {
        if (fd >= 0) ::close(fd);
    }

    bool blocks() const { return encoding == kImaAdpcm || encoding == kMsAdpcm; }

    // Frames that n bytes of a block can hold.
    long long blockFrames(long long n) const {
        // An IMA header has four bytes per channel and gives one frame, then every four bytes per
        // channel give eight. A Microsoft header has seven bytes per channel and gives two, then
        // each byte holds two codes. A mono block of 256 bytes thus holds 1 + 252 / 4 * 8 = 505 or
        // 2 + 249 * 2 = 500 frames.
        const long long header = (encoding == kImaAdpcm ? 4LL : 7LL) * channels;
        if (n < header) return 0;
        return encoding == kImaAdpcm ? 1 + (n - header) / (4LL * channels) * 8
                                     : 2 + (n - header) * 2 / channels;
    }
    // Frames a block of n bytes holds, no more than a whole block's.
    int framesIn(long long n) const {
        return static_cast<int>(std::min<long long>(blockFrames(n), framesPerBlock));
    }

    long long totalFrames() const {
        if (!blocks()) return dataBytes / (static_cast<long long>(sampleBytes) * channels);
        // Whole blocks, then what fits in a short last one: 600 bytes of mono IMA in blocks of 256
        // give 2 * 505 + 169 = 1179 frames.
        return dataBytes / blockAlign * framesPerBlock + framesIn(dataBytes % blockAlign);
    }

    long long read(std::int16_t* out, long long frames) {
        // The loop below is needed because one call of either helper yields at most a chunk or the
        // rest of a block. The limit of framesLeft keeps the padding of a last block from being
        // played.
        const long long wanted = std::min(frames, framesLeft);
        long long done = 0;
        while (done < wanted) {
            const long long got = blocks() ? fromBlock(out + done * channels, wanted - done)
                                           : fromSamples(out + done * channels, wanted - done);
            // Clearing framesLeft makes the end final: later calls want 0 frames and do not touch
            // the file.
            if (got <= 0) {
                framesLeft = 0;  // the file ended early or holds garbage from here on
                break;
            }
            done += got;
            framesLeft -= got;
        }
        return done;
    }

    long long fromSamples(std::int16_t* out, long long frames) {
        const long long frameBytes = static_cast<long long>(sampleBytes) * channels;
        const long long n = std::min(frames, kChunkFrames);
        bytes.resize(static_cast<size_t>(n * frameBytes));
        // The division drops a frame torn by the end of the file, and position moves by whole
        // frames, so the next read starts on a frame boundary.
        const long long got =
            static_cast<long long>(readAt(fd, dataStart + position, bytes.data(), bytes.size())) / frameBytes;
        position += got * frameBytes;
        const std::uint8_t* p = bytes.data();
        const long long samples = got * channels;
        for (long long i = 0; i < samples; ++i, p += sampleBytes) {
            switch (encoding) {
                // The high two bytes are the last two of the little-endian sample, at p + 1 for 24
                // bits. For 8 bits, 0 gives -32768, 128 gives 0 and 255 gives 32512.
                case kPcm:
                    // Anything past the top 16 bits is dropped; 8-bit samples are unsigned.
                    if (sampleBytes == 1)
                        out[i] = static_cast<std::int16_t>((p[0] - 128) * 256);
                    else
                        out[i] = s16At(p + sampleBytes - 2);
                    break;
                case kFloat: {
                    double v = 0;
                    if (sampleBytes == 4) {
                        float f;
                        std::memcpy(&f, p, 4);
                        v = f;
                    } else {
                        std::memcpy(&v, p, 8);
                    }
                    // NaN passes through a clamp and has no defined integer value, so it becomes
                    // silence. Scaling by 32767 keeps 1.0 within 16 bits.
                    out[i] = std::isnan(v)
                                 ? 0
                                 : static_cast<std::int16_t>(std::lrint(std::clamp(v, -1.0, 1.0) * 32767.0));
                    break;
                }
                case kMuLaw: out[i] = fromMuLaw(p[0]); break;
                case kALaw: out[i] = fromALaw(p[0]); break;
                default: return 0;
            }
        }
        return got;
    }

    long long fromBlock(std::int16_t* out, long long frames) {
        // Both counters start at 0, so the first call decodes a block too.
        if (blockRead == blockSize && !nextBlock()) return 0;
        const long long n =
            std::min<long long>(frames, static_cast<long long>(blockSize - blockRead) / channels);
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(blockRead), n * channels, out);
        blockRead += static_cast<size_t>(n * channels);
        return n;
    }

    bool nextBlock() {
        const long long n = std::min<long long>(blockAlign, dataBytes - position);
        if (n <= 0) return false;
        bytes.resize(static_cast<size_t>(n));
        const size_t got = readAt(fd, dataStart + position, bytes.data(), bytes.size());
        // The frame count below comes from the bytes really read, so the decoders stay within them
        // if the file shrank after it was opened.
        position += n;
        const int frames = framesIn(static_cast<long long>(got));
        if (frames <= 0) return false;
        block.resize(static_cast<size_t>(frames) * channels);
        // Both stay 0 until decoding has succeeded; a refused block leaves nothing to hand out.
        blockRead = 0;
        blockSize = 0;
        if (encoding == kImaAdpcm ? !decodeIma(frames) : !decodeMs(frames)) return false;
        blockSize = block.size();
        return true;
    }

    bool decodeIma(int frames) {
        const std::uint8_t* p = bytes.data();
        const std::uint8_t* data = p + 4 * channels;
        for (int c = 0; c < channels; ++c) {
            // The header's predictor is itself the first frame; the codes start with the second.
            int predictor = s16At(p + 4 * c);
            // A damaged header could name an index past the end of kImaSteps.
            int index = std::min<int>(p[4 * c + 2], 88);
            block[c] = static_cast<std::int16_t>(predictor);
            // After the headers, each channel has four bytes of eight samples in turn, the
            // earlier sample of each byte in its low half.
            for (int i = 1; i < frames; ++i) {
                const int k = i - 1;
                // For the second of two channels and i = 10, k is 9: group 1, byte (1 * 2 + 1) * 4
                // + 0 = 12, and the high half since k is odd.
                const std::uint8_t byte = data[((k / 8) * channels + c) * 4 + (k % 8) / 2];
                const int code = (k % 2) ? byte >> 4 : byte & 0x0F;
                const int step = kImaSteps[static_cast<size_t>(index)];
                // The code's bits add the step, its half and its quarter to an eighth of it. Code
                // 5 at step 16 gives 2 + 16 + 4 = 22, and the index then rises by 4.
                int diff = step >> 3;
                if (code & 4) diff += step;
                if (code & 2) diff += step >> 1;
                if (code & 1) diff += step >> 2;
                predictor = std::clamp(predictor + ((code & 8) ? -diff : diff), -32768, 32767);
                index = std::clamp(index + kImaIndexSteps[static_cast<size_t>(code & 7)], 0, 88);
                block[static_cast<size_t>(i) * channels + c] = static_cast<std::int16_t>(predictor);
            }
        }
        return true;
    }

    bool decodeMs(int frames) {
        const std::uint8_t* p = bytes.data();
        std::array<std::array<int, 2>, kMostChannels> coefficient{};
        std::array<long long, kMostChannels> delta{}, sample1{}, sample2{};
        for (int c = 0; c < channels; ++c) {
            // The header groups its fields by kind, not by channel. In stereo the pair numbers are
            // at 0, the steps at 2, the newer samples at 6, the older at 10 and the codes from 14.
            if (p[c] >= coefficients.size()) return false;
            coefficient[c] = coefficients[p[c]];
            delta[c] = s16At(p + channels + 2 * c);
            sample1[c] = s16At(p + 3 * channels + 2 * c);
            sample2[c] = s16At(p + 5 * channels + 2 * c);
            // The older sample plays first. A declared count of 1 leaves room in block for that
            // one alone.
            block[c] = static_cast<std::int16_t>(sample2[c]);
            if (frames > 1) block[channels + c] = static_cast<std::int16_t>(sample1[c]);
        }
        // Then one four-bit code per sample, channels taking turns, the earlier in the high half.
        const std::uint8_t* data = p + 7 * channels;
        const size_t samples = static_cast<size_t>(frames - 2 > 0 ? frames - 2 : 0) * channels;
        for (size_t j = 0; j < samples; ++j) {
            const int c = static_cast<int>(j % channels);
            const int code = (j % 2) ? data[j / 2] & 0x0F : data[j / 2] >> 4;
            // Weights are in 256ths: the pair 512, -256 after samples 90 and 100 predicts (51200 -
            // 23040) >> 8 = 110, a straight line on.
            const long long predicted =
                (sample1[c] * coefficient[c][0] + sample2[c] * coefficient[c][1]) >> 8;
            // The code is read as signed: 7 stays 7, 8 becomes -8 and 15 becomes -1. The step is
            // adapted only after this use, and its floor of 16 keeps it from sinking to 0, where
            // no factor could raise it again.
            const long long value =
                std::clamp<long long>(predicted + (code - ((code & 8) << 1)) * delta[c], -32768, 32767);
            // Real encoders keep the step well inside 16 bits; the cap only keeps garbage in range.
            delta[c] = std::clamp<long long>((kMsAdaptation[static_cast<size_t>(code)] * delta[c]) >> 8, 16,
                                             1 << 24);
            sample2[c] = sample1[c];
            sample1[c] = value;
            block[2 * static_cast<size_t>(channels) + j] = static_cast<std::int16_t>(value);
        }
        return true;
    }
};

// Each early return leaves reader_ null and the rate, channels and frames at 0, which is how ok()
// learns of a failure.
SoundFile::SoundFile(const QString& path) {
    auto reader = std::make_unique<Reader>();
    // The file may have been swapped for a pipe since it was looked at; reading one would stall
    // every later sound.
    reader->fd = openRegularFile(path);
    if (reader->fd < 0) return;
    const int fd = reader->fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    const long long size = st.st_size;

    std::uint8_t head[12];
    // The length in bytes 4 to 7 is not consulted; the chunk walk goes by the size from fstat.
    if (readAt(fd, 0, head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return;

    // The chunks in any order, until the samples: the format must come before them.
    std::vector<std::uint8_t> format;
    long long factFrames = -1;
    long long pos = 12;
    bool found = false;
    for (int chunk = 0; chunk < kMostChunks && pos + 8 <= size; ++chunk) {
        std::uint8_t header[8];
        if (readAt(fd, pos, header, 8) != 8) return;
        // Held in 64 bits, so that adding a size near 4 GB to pos cannot overflow.
        const long long chunkSize = u32At(header + 4);
        pos += 8;
        if (std::memcmp(header, "data", 4) == 0) {
            if (format.empty()) return;
            // A file cut short plays what it holds.
            reader->dataStart = pos;
            reader->dataBytes = std::min(chunkSize, size - pos);
            found = true;
            break;
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            // The fields up to the sample width end at byte 16; the code after the loop reads them
            // without another check.
            if (chunkSize < 16) return;
            format.resize(std::min(static_cast<std::uint32_t>(chunkSize), kMostFormatBytes));
            if (readAt(fd, pos, format.data(), format.size()) != format.size()) return;
        } else if (std::memcmp(header, "fact", 4) == 0 && chunkSize >= 4) {
            std::uint8_t count[4];
            if (readAt(fd, pos, count, 4) == 4) factFrames = u32At(count);
        }
        // Chunks are padded to an even length that their size leaves out: one of 5 bytes takes 6.
        pos += chunkSize + (chunkSize & 1);
    }
    if (!found) return;

    const std::uint8_t* f = format.data();
    std::uint16_t encoding = u16At(f);
    const int channels = u16At(f + 2);
    const std::uint32_t rate = u32At(f + 4);
    const int blockAlign = u16At(f + 12);
    const int bits = u16At(f + 14);
    // Limited to the bytes really read, whatever the header claims. A plain 16-byte format has
    // none.
    const size_t extraBytes = format.size() >= 18 ? std::min<size_t>(u16At(f + 16), format.size() - 18) : 0;
    const std::uint8_t* extra = f + 18;
    // Whatever the sound server could not take is refused here (no server is asked).
    if (channels < 1 || channels > kMostChannels || rate == 0 || rate > PA_RATE_MAX) return;
    bool extensible = false;
    if (encoding == kExtensible) {
        // The encoding is named by a GUID whose first two bytes are the plain format tag.
        static constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        // The extension is two bytes, a four-byte channel mask and the 16-byte GUID, so the tag is
        // at 6 and the rest of the GUID at 8.
        if (extraBytes < 22 || std::memcmp(extra + 8, kGuidTail, 14) != 0) return;
        encoding = u16At(extra + 6);
        // The extra bytes are then taken by the extension, so the ADPCM cases must not look there
        // for their own fields.
        extensible = true;
    }

    Reader& r = *reader;
    // Encoding and channels must be set before the switch, as blockFrames works from them.
    r.encoding = encoding;
    r.channels = channels;
    switch (encoding) {
        case kPcm:
            if (bits < 1 || bits > 32) return;
            // Rounded up to whole bytes: 12 bits take 2, 20 bits take 3.
            r.sampleBytes = (bits + 7) / 8;
            break;
        case kFloat:
            if (bits != 32 && bits != 64) return;
            r.sampleBytes = bits / 8;
            break;
        case kMuLaw:
        case kALaw:
            if (bits != 8) return;
            r.sampleBytes = 1;
            break;
        case kImaAdpcm: {
            // A block must at least hold its headers; this also keeps totalFrames from dividing by
            // 0.
            if (bits != 4 || blockAlign < 4 * channels) return;
            r.blockAlign = blockAlign;
            r.framesPerBlock = static_cast<int>(r.blockFrames(blockAlign));
            const int declared = !extensible && extraBytes >= 2 ? u16At(extra) : 0;
            // Only a smaller declared count is taken; a larger one would lead the decoder past the
            // end of the block.
            if (declared > 0) r.framesPerBlock = std::min(r.framesPerBlock, declared);
            break;
        }
        case kMsAdpcm: {
            if (bits != 4 || blockAlign < 7 * channels) return;
            r.blockAlign = blockAlign;
            r.framesPerBlock = static_cast<int>(r.blockFrames(blockAlign));
            if (!extensible && extraBytes >= 4) {
                const int declared = u16At(extra);
                const size_t count = u16At(extra + 2);
                // Two counts of two bytes come before the table, and each pair takes four: 7 pairs
                // need 32 extra bytes.
                if (count > kMostCoefficients || extraBytes < 4 + 4 * count) return;
                for (size_t i = 0; i < count; ++i)
                    r.coefficients.push_back({s16At(extra + 4 + 4 * i), s16At(extra + 6 + 4 * i)});
                if (declared > 0) r.framesPerBlock = std::min(r.framesPerBlock, declared);
            }
            // Reached with an extensible header, too few extra bytes or a table of no pairs.
            if (r.coefficients.empty())
                r.coefficients.assign(kMsStandardCoefficients.begin(), kMsStandardCoefficients.end());
            break;
        }
        default: return;
    }
    // The fact count can shorten this but not lengthen it, and a count of 0 is taken as none
    // given.
    long long frames = r.totalFrames();
    // The block encodings fill their last block; the fact chunk tells how much of it is sound.
    if (r.blocks() && factFrames > 0) frames = std::min(frames, factFrames);
    if (frames <= 0) return;
    r.framesLeft = frames;
    rate_ = static_cast<int>(rate);
    channels_ = channels;
    frames_ = frames;
    reader_ = std::move(reader);
}

// Defined here because deleting through the unique_ptr needs the complete Reader.
SoundFile::~SoundFile() = default;

long long SoundFile::read(std::int16_t* out, long long frames) {
    if (!reader_ || frames <= 0) return 0;
    return reader_->read(out, frames);
}

// Starts where earlier reads stopped and ends at the first read that returns 0; an unusable file
// gives an empty vector.
std::vector<std::int16_t> SoundFile::readAll() {
    std::vector<std::int16_t> samples;
    if (!reader_) return samples;
    std::vector<std::int16_t> chunk(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(channels_));
    while (const long long got = read(chunk.data(), kChunkFrames))
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * channels_);
    return samples;
}

}  // namespace nb
