// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A timer a window owns: an interval in milliseconds and an on/off switch, as windows use them.
#include <QString>
#include <QTimer>
#include <functional>

namespace nb {

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Enabling a stopped timer starts its count; enabling a running one leaves its count alone,
    // so only disabling and enabling again restarts it.
    void setEnabled(bool on);
    // Milliseconds until the next tick, or -1 while the timer is not counting.
    int remainingTime() const { return timer_.remainingTime(); }
    const QString& tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    std::function<void()> onTimer;

private:
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    QString tag_;
};

}  // namespace nb
