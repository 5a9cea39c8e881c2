// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sound through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio server): a
// WAV file is decoded (SoundFile) as the server asks for more and played on a stream of its own,
// opened when the sound starts and closed when it ends or a newer sound takes its place. All
// server work happens on a worker thread, started at the first sound, so the event thread never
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
