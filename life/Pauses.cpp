// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "life/Pauses.h"

#include "app/services/Services.h"

namespace nb {

namespace {
// Draws a pause by trying the whole range up to 64 times, then falling back to one draw from the
// part that is long enough.
constexpr int kDrawTries = 64;

long long drawIn(Random& random, long long from, long long to) {
    return from + static_cast<long long>(random.rnd() * static_cast<double>(to - from));
}
}  // namespace

long long drawPause(Random& random, long long from, long long to, long long least) {
    long long w = 0;
    int tries = 0;
    do {
        w = drawIn(random, from, to);
    } while (w < least && ++tries < kDrawTries);
    // A short w here means that all 64 tries fell below the least.
    return w < least ? drawIn(random, least, to) : w;
}

}  // namespace nb
