// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The random pauses between the pet's moves and between its sounds.

namespace nb {

class Random;

// No pause is longer than a day, whatever the settings.
constexpr long long kLongestPause = 24LL * 3600 * 1000;

// A pause in milliseconds drawn in [from, to), drawn again while it is shorter than `least`.
// Settings can make that take ages, so after a few tries the pause is drawn in [least, to) at
// once, which keeps every pause of that range equally likely. Needs least < to.
long long drawPause(Random& random, long long from, long long to, long long least);

}  // namespace nb
