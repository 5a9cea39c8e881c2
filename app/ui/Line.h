// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A straight line between two points in twips, painted by its window.
#include <QColor>

#include "GraphicControl.h"

namespace nb {

class Line : public GraphicControl {
public:
    explicit Line(Form* form = nullptr);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setColor(const QColor& c);
    const QColor& color() const { return color_; }
    void setLineWidth(int pixels);
    void paint(QPainter& painter) override;

protected:
    QRect twipsBounds() const override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::black;
    int lineWidth_ = 1;
};

}  // namespace nb
