// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "paint.h"

namespace synth {

namespace {

constexpr double kTau = 2 * mc::kPi;

// Raised-cosine edges: a linear ramp still clicks on a sine this short.
double envelope(double t, double dur, double attack, double release, double decay) {
    double e = 1.0;
    if (attack > 0 && t < attack) e = 0.5 - 0.5 * std::cos(mc::kPi * t / attack);
    // Multiplied in rather than assigned, so an attack and a release that overlap still combine
    // smoothly.
    if (release > 0 && t > dur - release)
        e *= std::max(0.0, 0.5 + 0.5 * std::cos(mc::kPi * (t - (dur - release)) / release));
    // Counted from the onset: after one decay time about 37 percent is left.
    if (decay > 0) e *= std::exp(-t / decay);
    return e;
}

double wave(Shape shape, double ph) {
    switch (shape) {
        case Shape::Sine: return std::sin(ph);
        case Shape::Round: return 0.85 * std::sin(ph) + 0.22 * std::sin(2 * ph) + 0.06 * std::sin(3 * ph);
        case Shape::Triangle: {
            // Band-limited triangle: odd harmonics falling off with the square.
            double v = 0;
            // Signs alternate over k = 1, 3, 5, 7, and 8 / pi squared scales the full series to a
            // peak of 1.
            for (int k = 1; k <= 7; k += 2) v += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * ph) / (k * k);
            return v * 8 / (mc::kPi * mc::kPi);
        }
        case Shape::Reed:
            return 0.7 * std::sin(ph) + 0.3 * std::sin(2 * ph) + 0.2 * std::sin(3 * ph) +
                   0.1 * std::sin(4 * ph) + 0.05 * std::sin(5 * ph);
        case Shape::Bell: return 0.75 * std::sin(ph) + 0.25 * std::sin(2.76 * ph) + 0.12 * std::sin(5.4 * ph);
    }
    return 0;
}

}  // namespace

// Mixes into what is already there and drops samples past the end. Both pitches and the duration
// must be above zero, and start must not be negative.
void Buffer::add(const Tone& t) {
    const std::size_t first = std::size_t(t.start * kRate);
    const std::size_t n = std::size_t(t.dur * kRate);
    double ph = 0;
    for (std::size_t i = 0; i < n && first + i < s_.size(); ++i) {
        const double x = double(i) / kRate;
        const double u = x / t.dur;
        // Equal times give equal musical intervals: 440 to 880 Hz passes 622 Hz halfway.
        double f = t.f0 * std::pow(t.f1 / t.f0, u);
        if (t.vibHz > 0) f *= std::pow(2.0, t.vibSemis / 12.0 * std::sin(kTau * t.vibHz * x));
        // A plop of 0.35 starts 35 percent sharp and is down to about 1 percent after 40 ms.
        if (t.plop > 0) f *= 1.0 + t.plop * std::exp(-x / 0.012);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        ph += kTau * f / kRate;
        double a = t.amp * envelope(x, t.dur, t.attack, t.release, t.decay);
        if (t.tremHz > 0) a *= 1.0 - t.tremDepth * (0.5 + 0.5 * std::sin(kTau * t.tremHz * x));
        s_[first + i] += a * wave(t.shape, ph);
    }
}

void Buffer::add(const Noise& nz) {
    // A generator of its own for each noise makes the result independent of the order of calls.
    mc::Rng rng(nz.seed);
    const std::size_t first = std::size_t(nz.start * kRate);
    const std::size_t n = std::size_t(nz.dur * kRate);
    // Two band-pass stages or three low-pass stages: a single stage leaves too much hiss.
    double lp[3] = {0, 0, 0}, low[2] = {0, 0}, band[2] = {0, 0};
    for (std::size_t i = 0; i < n && first + i < s_.size(); ++i) {
        const double x = double(i) / kRate;
        const double u = x / nz.dur;
        double v = rng.uniform() * 2 - 1;
        if (nz.lowHz > 0) {
            // Chamberlin state-variable filters, band output.
            const double fc = nz.lowHz * std::pow(nz.highHz / nz.lowHz, u);
            // The cap of kRate / 6, 3675 Hz, holds k at 1 or below, which keeps this filter
            // stable.
            const double k = 2 * std::sin(mc::kPi * std::min(fc, kRate / 6.0) / kRate);
            for (int st = 0; st < 2; ++st) {
                low[st] += k * band[st];
                const double high = v - low[st] - nz.q * band[st];
                band[st] += k * high;
                // The band output peaks at about 1 / q, so scaling by q evens the level before the
                // second stage.
                v = band[st] * nz.q;
            }
            v *= 3.0;
        } else {
            const double k = 1 - std::exp(-kTau * nz.cutoff / kRate);
            // Each stage filters the output of the one before.
            for (double& st : lp) {
                st += k * (v - st);
                v = st;
            }
            v *= 2.5;
        }
        s_[first + i] += nz.amp * envelope(x, nz.dur, nz.attack, nz.release, nz.decay) * v;
    }
}

void Buffer::finish(double peak) {
    double m = 0;
    for (double v : s_) m = std::max(m, std::abs(v));
    // A silent buffer is left alone, avoiding a division by zero.
    if (m > 0)
        for (double& v : s_) v *= peak / m;
    // 4 ms is 88 samples; the quarter limit keeps the two fades apart in very short buffers.
    const std::size_t edge = std::min<std::size_t>(s_.size() / 4, kRate * 4 / 1000);
    for (std::size_t i = 0; i < edge; ++i) {
        const double g = double(i) / edge;
        s_[i] *= g;
        s_[s_.size() - 1 - i] *= g;
    }
}

bool Buffer::save(const QString& path) const {
    QByteArray data;
    data.reserve(int(s_.size() * 2));
    for (double v : s_) {
        // Clamping first stops a loud sample from wrapping round to the opposite sign.
        const qint16 q = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        char b[2];
        qToLittleEndian(q, b);
        data.append(b, 2);
    }
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    // RIFF counts the bytes after its first 8: 36 of the 44 byte header plus the samples.
    u32(quint32(36 + data.size()));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);  // bytes per second
    u16(2);          // block align
    u16(16);         // bits per sample
    out.append("data", 4);
    u32(quint32(data.size()));
    out.append(data);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as failure.
    return f.write(out) == out.size();
}

}  // namespace synth
