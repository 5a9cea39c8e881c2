// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timer.h"

namespace nb {

Timer::Timer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer) onTimer();
    });
}

Timer::~Timer() = default;

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    // A running timer takes the new interval from the tick now running or from now on.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else if (interval_ <= 0)
        timer_.stop();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace nb
