// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sound through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio server). A WAV
// file is decoded (SoundFile) and handed to the server's sample cache the first time it plays,
// then played from there by name: one message to the server a sound, with no stream of ours open
// while the pet is silent. A newer sound stops the one still playing. A sound too long for the
// cache plays on a stream of its own, decoded as the server asks for more. The server forgets the
// sounds when the program ends (one that was killed leaves them under names that the next run
// gives them again); a server that went away and came back is given them again. All server work
// happens on libpulse's threaded main loop, started at the first sound, so the event thread never
// waits for the server. libpulse finds the server the way every PulseAudio client does.
#include <QString>
#include <chrono>
#include <memory>

#include "SoundFile.h"
#include "app/services/Services.h"

namespace nb {

class PulseSound : public Sound {
public:
    // Without a server, one is looked for again at most this often, not at every sound of a
    // game.
    explicit PulseSound(std::chrono::milliseconds lookAgainAfter = std::chrono::seconds(5));
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    void play(const QString& path) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    std::chrono::milliseconds lookAgainAfter_;
};

}  // namespace nb
