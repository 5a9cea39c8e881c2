// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture control: shows a Picture, stretched to its box or at its own size.
#include "Control.h"
#include "app/media/Picture.h"

namespace nb {

// A picture control. Without stretch it takes its picture's size.
class Image : public Control {
public:
    explicit Image(Form* form = nullptr, bool stretch = false);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setEnabled(bool v) override;
    // A button draws its picture faded while disabled; the picture it holds stays the same.
    void setDimWhenDisabled(bool dim);
    bool drawnDimmed() const { return dimWhenDisabled_ && !enabled_; }
    MouseEvents on;

private:
    Picture picture_;
    bool stretch_;
    bool dimWhenDisabled_ = false;
};

}  // namespace nb
