// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The signals that ask a program to end: SIGTERM (a shutdown, a logout, kill), SIGHUP (the
// terminal it was started from has closed) and SIGINT (Ctrl+C). Each reaches the event loop as
// a call of `received`: the handler itself only writes the signal's number into a socket that
// the event loop watches, as nothing else is safe inside a signal handler. A signal that was
// ignored when the program started (as nohup ignores SIGHUP) stays ignored.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace nb {

class EndSignals {
public:
    // One at a time: the handlers share one socket.
    explicit EndSignals(std::function<void(int signal)> received);
    ~EndSignals();  // the handlers as they were before
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    static const int kSignals[3];
    void readSignals();

    std::function<void(int)> received_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool caught_[3] = {};
};

}  // namespace nb
