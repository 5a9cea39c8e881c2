// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Line.h"

#include <QPainter>
#include <algorithm>

namespace nb {

// Keeps two end points in twips, in either order, and draws the segment between them when its form
// paints.
Line::Line(Form* form) : GraphicControl(form) {}

QRect Line::twipsBounds() const {
    const int x1 = boundedTwips(x1_), x2 = boundedTwips(x2_), y1 = boundedTwips(y1_), y2 = boundedTwips(y2_);
    // Sorting keeps the rectangle valid whichever way the line runs: (300, 0) to (0, 150) gives
    // corners (0, 0) and (300, 150).
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    // Marks the old segment's area while the old points are still stored.
    repaint();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    repaint();
}

void Line::setColor(const QColor& c) {
    color_ = c;
    repaint();
}

void Line::setLineWidth(int pixels) {
    lineWidth_ = pixels;
    repaint();
}

void Line::paint(QPainter& p) {
    p.save();
    p.setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(px(x1_), px(y1_), px(x2_), px(y2_));
    p.restore();
}

}  // namespace nb
