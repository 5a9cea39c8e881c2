// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <vector>

#include "app/system/EndSignals.h"

namespace nb::test {
namespace {

void handleEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(EndSignals, EachReachesTheEventLoopNotTheHandler) {
    std::vector<int> received;
    {
        const EndSignals watching([&received](int s) { received.push_back(s); });
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(s);
            const size_t before = received.size();
            ASSERT_EQ(::raise(s), 0);
            // Nothing runs inside the handler: only the event loop hands the signal on.
            EXPECT_EQ(received.size(), before);
            handleEventsUntil([&] { return received.size() > before; });
            ASSERT_EQ(received.size(), before + 1);
            EXPECT_EQ(received.back(), s);
        }
    }
    // Gone with it: the handlers are the ones before.
    for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction now = {};
        ASSERT_EQ(::sigaction(s, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << s;
    }
}

TEST(EndSignals, ASignalIgnoredAtTheStartStaysIgnored) {
    // As nohup starts a program: a closed terminal must not end it.
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    std::vector<int> received;
    {
        const EndSignals watching([&received](int s) { received.push_back(s); });
        ASSERT_EQ(::raise(SIGHUP), 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        handleEventsUntil([&] { return !received.empty(); });
        QCoreApplication::processEvents();
        EXPECT_EQ(received, std::vector<int>{SIGTERM});
    }
    struct sigaction now = {};
    ASSERT_EQ(::sigaction(SIGHUP, &before, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace nb::test
