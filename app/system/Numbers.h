// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The only places where numbers are read from or written into text.
#include <QString>

namespace nb {

// The number that a text begins with (leading blanks skipped, an optional sign, digits, an
// optional fraction), or 0 when it begins with none.
double val(const QString& text);
// val() taken to a whole number, towards zero, clamped to the int range.
int ival(const QString& text);
// a + b held to the int range: a saved pet may bring any value into a meter.
int addClamped(long long a, long long b);
// A whole number in plain digits, as a caption shows it: "42", "-3".
QString str(long long n);
// A number as the saved pet file writes it: a blank (or "-") before it, a blank after it, a
// decimal point only when it has a fraction: " 2500 ", "-3 ", " 1.5 ".
QString savedNumber(double n);

}  // namespace nb
