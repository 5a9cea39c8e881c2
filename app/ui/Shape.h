// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A rectangle or an oval, filled and bordered, painted by its window.
#include <QColor>

#include "GraphicControl.h"

namespace nb {

class Shape : public GraphicControl {
public:
    enum Kind { Rectangle, Oval };
    explicit Shape(Form* form = nullptr, Kind kind = Rectangle);
    void setFillColor(const QColor& c);
    const QColor& fillColor() const { return fill_; }
    void setBorderWidth(int pixels);  // 0: no border line
    void paint(QPainter& painter) override;
    bool paintsIn(const QRegion& region) const override;

protected:
    void repaintMoved(const QRect& before) override;

private:
    Kind kind_;
    QColor fill_;  // invalid: no fill
    int borderWidth_ = 1;
};

}  // namespace nb
