#pragma once
// Sound through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio server): a
// WAV file is decoded (SoundFile) as the server asks for more and played on a stream of its own,
// opened when the sound starts and closed when it ends or a newer sound takes its place. All server work
// happens on a worker thread, started at the first sound, so the event thread never waits for the server.
// libpulse is loaded then too, and only if a server may be there to play it.
#include <QString>
#include <chrono>
#include <memory>

#include "Services.h"
#include "SoundFile.h"

namespace nb {

// Whether libpulse would find a sound server to try: one named in the environment or a client
// configuration, or the socket of the user's or the system's server.
bool soundServerMayBeThere();

class PulseSound : public Sound {
public:
    // Until a server turns up, it is looked for again at most this often, not at every sound of
    // a game.
    explicit PulseSound(std::chrono::milliseconds lookAgainAfter = std::chrono::seconds(5));
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    void play(const QString& path) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    std::chrono::milliseconds lookAgainAfter_;
    std::chrono::steady_clock::time_point nextServerLook_{};
};

}  // namespace nb
