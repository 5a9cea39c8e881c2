// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace nb {

// Keeps the look of a filled, bordered figure and draws it on request; each setter stores its
// value and asks for a repaint, and paint() reads the fields then.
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

void Shape::repaintMoved(const QRect& before) {
    if (kind_ != Rectangle || !form_) return GraphicControl::repaintMoved(before);
    // A rectangle's pixel shows its border, its fill (or what lies beneath) or what lies around
    // it, by whether it lies within its box and within the box less the border: only where one
    // of those changed can a pixel change. A meter that rises or falls repaints a strip about
    // its moving edge.
    const QRect was = pixelBox(before), is = pixelBox(twipsBounds());
    const int b = std::max(borderWidth_, 0);
    const QRegion changed = QRegion(was).xored(is).united(
        QRegion(was.adjusted(b, b, -b, -b)).xored(QRegion(is.adjusted(b, b, -b, -b))));
    QRegion repainted;
    for (const QRect& r : changed) repainted += withMargin(r);
    form_->widget()->update(repainted);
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
