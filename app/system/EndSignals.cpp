// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndSignals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <utility>

namespace nb {

namespace {

// [0] is written by the handler, [1] read by the event loop.
int sockets[2] = {-1, -1};
// What was in force for each signal before construction, in the order of kSignals; the destructor
// puts it back for the signals that were caught.
struct sigaction before[3];

void onSignal(int signal) {
    // The write may change errno, and the code that the signal interrupted may be about to read
    // its own value.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full socket already holds enough signals to end the program.
    [[maybe_unused]] const ssize_t n = ::write(sockets[0], &number, 1);
    errno = saved;
}

}  // namespace

const int EndSignals::kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

EndSignals::EndSignals(std::function<void(int)> received) : received_(std::move(received)) {
    // While one object holds the sockets, a second gets no notifier, so its destructor returns
    // early and leaves the shared sockets and handlers alone.
    if (sockets[0] != -1) return;
    // Non-blocking at both ends: a full socket cannot hold up the handler, and readSignals() gets
    // an error instead of waiting once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0) {
        sockets[0] = sockets[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readSignals(); });
    for (int i = 0; i < 3; ++i) {
        if (::sigaction(kSignals[i], nullptr, &before[i]) != 0 || before[i].sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        caught_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals() {
    if (!notifier_) return;
    // The handlers go first, so that none writes into a descriptor already closed; then the
    // notifier, before the descriptor it watches.
    for (int i = 0; i < 3; ++i)
        if (caught_[i]) ::sigaction(kSignals[i], &before[i], nullptr);
    notifier_.reset();
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

void EndSignals::readSignals() {
    unsigned char numbers[16];
    ssize_t n;
    while ((n = ::read(sockets[1], numbers, sizeof numbers)) > 0 || (n < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < n; ++i)
            if (received_) received_(numbers[i]);
    }
}

}  // namespace nb
