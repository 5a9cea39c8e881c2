// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nb {
namespace {

// Pins how text becomes a number: val takes the longest numeric beginning after leading blanks and
// yields 0 where there is none, and ival narrows the result to an int.
TEST(Numbers, ValReadsTheNumberATextBeginsWith) {
    struct Case {
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        {u"42", 42},
        {u"  \t-7 apples", -7},
        {u"+3", 3},
        {u"007", 7},
        {u"999999999999999", 999999999999999.0},
        {u"12345678901234567890", 12345678901234567890.0},
        {u"1.5", 1.5},
        {u"-0.25x", -0.25},
        {u"3.", 3},
        {u".5", 0.5},
        {u"", 0},
        {u"abc", 0},
        {u"-", 0},
        {u"- 4", 0},
        {u"\u0663", 0},  // a digit, but not one the saved files write
        {u"4\u0663", 4},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(val(text), c.value) << text.toStdString();
    }
    // -0.0 compares equal to 0.0, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(val(QStringLiteral("-0"))));
    EXPECT_FALSE(std::signbit(val(QStringLiteral("0"))));
}

TEST(Numbers, IvalTruncatesAndClamps) {
    EXPECT_EQ(ival(QStringLiteral("-2.9")), -2);
    EXPECT_EQ(ival(QStringLiteral("99999999999")), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(ival(QStringLiteral("-99999999999")), -2147483647 - 1);
}

}  // namespace
}  // namespace nb
