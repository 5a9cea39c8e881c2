// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GraphicControl.h"

#include <QWidget>

#include "Accessibility.h"

namespace nb {

// A new graphic goes to the end of the form's list, so it paints over those added earlier.
GraphicControl::GraphicControl(Form* form) : Control(form) {
    if (form)
        form->addGraphic(this);
    else
        visible_ = false;
}

// The form lists plain pointers; one left behind would be called at its next paint.
GraphicControl::~GraphicControl() {
    if (form_) form_->removeGraphic(this);
}

QRect GraphicControl::pixelBox(const QRect& t) const {
    return QRect(px(t.left()), px(t.top()), px(t.width()), px(t.height()));
}

// A 10 by 10 box becomes 15 by 15, the same margin Form::repaintTwips invalidates, so the two must
// agree.
QRect GraphicControl::withMargin(const QRect& pixels) {
    return pixels.adjusted(-2, -2, 3, 3);
}

QRect GraphicControl::pixelBounds() const {
    return withMargin(pixelBox(twipsBounds()));
}

bool GraphicControl::paintsIn(const QRegion& region) const {
    return region.intersects(pixelBounds());
}

void GraphicControl::repaint() {
    if (form_) form_->repaintTwips(twipsBounds());
}

void GraphicControl::setBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    // Taken before the fields change, or the place it leaves would keep its old drawing.
    const QRect before = twipsBounds();
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    repaintMoved(before);
    accessibleValueChanged(*this);
}

void GraphicControl::repaintMoved(const QRect& before) {
    if (form_) form_->repaintTwips(before);
    repaint();
}

// Hiding repaints too: paintGraphics then skips it and the background covers its place.
void GraphicControl::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    repaint();
}

}  // namespace nb
