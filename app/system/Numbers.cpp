// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace nb {

// Finds the end of the number first and converts only that part: " -12.5kg" gives -12.5, and "1e5"
// gives 1, as an exponent is not scanned. A sign or a point without any digit gives 0.
double val(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const int start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
    // isDigit() also accepts the digits of other scripts, hence the limit to ASCII.
    const auto digitAt = [&](int k) { return k < n && text[k].isDigit() && text[k].unicode() < 128; };
    bool any = false;
    for (; digitAt(i); ++i) any = true;
    if (i < n && text[i] == u'.')
        for (++i; digitAt(i); ++i) any = true;
    if (!any) return 0;
    bool ok = false;
    const double v = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

int ival(const QString& text) {
    const double v = std::trunc(val(text));
    // Clamped before the cast, since casting a double outside the int range is undefined:
    // "3000000000" gives 2147483647.
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The bound on b is far wider than the whole int range, so cutting b there cannot change the
// clamped result: INT_MIN + 2^40 still ends at INT_MAX.
int addClamped(long long a, long long b) {
    // Either term is far inside the long long range, so the sum itself cannot overflow.
    const long long sum =
        std::clamp<long long>(a, INT_MIN, INT_MAX) + std::clamp<long long>(b, -(1LL << 40), 1LL << 40);
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString str(long long n) {
    return QString::number(n);
}

QString savedNumber(double n) {
    // Below 1e15 a whole number converts to long long exactly. The sign is left off here and added
    // below, so zero is written " 0 ".
    QString body = (n == std::trunc(n) && std::fabs(n) < 1e15)
                       ? QString::number(static_cast<long long>(std::fabs(n)))
                       : QString::number(std::fabs(n), 'g', 15);
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + body + QStringLiteral(" ");
}

}  // namespace nb
