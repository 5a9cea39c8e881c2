// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include <QPainter>
#include <algorithm>

namespace nb {

Shape::Shape(Form* form, Kind kind) : GraphicControl(form), kind_(kind) {}

void Shape::setFillColor(const QColor& c) {
    fill_ = c;
    repaint();
}

void Shape::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    repaint();
}

bool Shape::paintsIn(const QRegion& region) const {
    if (!GraphicControl::paintsIn(region)) return false;
    if (kind_ != Rectangle || fill_.isValid()) return true;
    // An empty frame paints nothing inside its border: a picture within it (the pet in its frame)
    // changes without the frame being painted again.
    const int inset = std::max(borderWidth_, 0) + 1;
    const QRect hole =
        QRect(px(left_), px(top_), px(width_), px(height_)).adjusted(inset, inset, -inset, -inset);
    return std::any_of(region.begin(), region.end(),
                       [&](const QRect& r) { return r.intersects(pixelBounds()) && !hole.contains(r); });
}

void Shape::paint(QPainter& p) {
    const QRect r(px(left_), px(top_), px(width_), px(height_));
    if (r.width() <= 0 || r.height() <= 0) return;
    const int w = std::max(borderWidth_, 0);
    if (kind_ == Rectangle && 2 * w < std::min(r.width(), r.height())) {
        // A rectangle is its fill and four bands of border: the pixels a mitred pen would stroke
        // inside the box, without a stroke to work out (the needs meters change all day).
        if (fill_.isValid()) p.fillRect(r.adjusted(w, w, -w, -w), fill_);
        if (w > 0) {
            const QColor black(Qt::black);
            p.fillRect(QRect(r.left(), r.top(), r.width(), w), black);
            p.fillRect(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), black);
            p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), black);
            p.fillRect(QRect(r.right() + 1 - w, r.top() + w, w, r.height() - 2 * w), black);
        }
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, kind_ == Oval);
    if (borderWidth_ > 0) {
        QPen pen(Qt::black, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The border lies inside the shape's box.
    const double inset = borderWidth_ / 2.0;
    const QRectF box = QRectF(r).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Oval)
        p.drawEllipse(box);
    else
        p.drawRect(box);
    p.restore();
}

}  // namespace nb
