// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Controls of one name told apart by an index (Label1(0), Label1(1), ...).
#include <memory>
#include <vector>

namespace nb {

// Controls of one name told apart by an index that starts where the window's table says.
template <typename T>
class ControlArray {
public:
    // Hidden holders, without a window.
    ControlArray(int first, int last) : first_(first) {
        for (int i = first; i <= last; ++i) items_.push_back(std::make_unique<T>());
    }
    template <typename Make>
    ControlArray(int first, int last, Make make) : first_(first) {
        for (int i = first; i <= last; ++i) items_.push_back(make(i));
    }
    T& operator()(int i) { return *items_.at(static_cast<size_t>(i - first_)); }
    const T& operator()(int i) const { return *items_.at(static_cast<size_t>(i - first_)); }
    int first() const { return first_; }
    int last() const { return first_ + static_cast<int>(items_.size()) - 1; }
    bool has(int i) const { return i >= first() && i <= last(); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace nb
