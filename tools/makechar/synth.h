// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tiny additive synthesiser: enough for chirps, jingles and whooshes, and fully deterministic.
#include <QString>
#include <vector>

namespace synth {

constexpr int kRate = 22050;

enum class Shape { Sine, Round, Triangle, Reed, Bell };

struct Tone {
    double start = 0, dur = 0.2;  // seconds
    double f0 = 440, f1 = 440;    // pitch glides exponentially from f0 to f1
    double amp = 0.5;
    double attack = 0.01, release = 0.05;
    double vibHz = 0, vibSemis = 0;  // vibrato
    double plop = 0;                 // extra starting pitch that falls away in the first 40 ms
    double tremHz = 0, tremDepth = 0;
    double decay = 0;  // exponential fade time constant in seconds (0 = none)
    Shape shape = Shape::Sine;
};

struct Noise {
    double start = 0, dur = 0.1;
    double amp = 0.3;
    double attack = 0.005, release = 0.03;
    double lowHz = 0, highHz = 0;  // band-pass centre sweeps from lowHz to highHz; 0 = plain low-passed
    double cutoff = 3000;          // low-pass cut-off when no band is given
    double q = 0.3;                // band width: smaller is narrower
    double decay = 0;
    quint64 seed = 1;
};

class Buffer {
public:
    explicit Buffer(double seconds) : s_(std::size_t(seconds * kRate) + 1, 0.0) {}
    void add(const Tone& t);
    void add(const Noise& n);
    // Scales to the given peak, then fades both ends so playback starts and stops without a click.
    void finish(double peak = 0.72);
    bool save(const QString& path) const;
    const std::vector<double>& samples() const { return s_; }

private:
    std::vector<double> s_;
};

}  // namespace synth
