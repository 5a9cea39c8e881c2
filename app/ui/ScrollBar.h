// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A vertical scroll bar. Its Min lies at the top and its Max at the bottom, whichever is the
// larger number, so a bar whose Min is larger works as a spin button: the up arrow raises the
// value. The value is kept here; the widget only mirrors it.
#include <functional>

#include "Control.h"

class QScrollBar;

namespace nb {

class ScrollBar : public Control {
public:
    // A scroll bar made without a window is a hidden holder that keeps its value.
    ScrollBar(Form* form, int min, int max, int value);
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    // A value outside the range is taken as the nearer end, as the bar can show no other.
    void setValue(int v);
    // Runs after every change of the value, the user's and the program's alike.
    std::function<void()> onChange;
    QScrollBar* scrollBar() const { return bar_; }

private:
    int toWidget(int v) const { return v * sign_; }
    void syncWidget();

    int min_, max_, value_;
    int sign_;  // -1 when the top is the larger number: the widget runs from -Min down to -Max
    QScrollBar* bar_ = nullptr;
};

}  // namespace nb
