// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GraphicControl.h"

#include <QWidget>

#include "Accessibility.h"

namespace nb {

GraphicControl::GraphicControl(Form* form) : Control(form) {
    if (form)
        form->addGraphic(this);
    else
        visible_ = false;
}

GraphicControl::~GraphicControl() {
    if (form_) form_->removeGraphic(this);
}

QRect GraphicControl::pixelBounds() const {
    const QRect t = twipsBounds();
    return QRect(px(t.left()) - 2, px(t.top()) - 2, px(t.width()) + 5, px(t.height()) + 5);
}

bool GraphicControl::paintsIn(const QRegion& region) const {
    return region.intersects(pixelBounds());
}

void GraphicControl::repaint() {
    if (form_) form_->repaintTwips(twipsBounds());
}

void GraphicControl::setBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    repaint();
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    repaint();
    accessibleValueChanged(*this);
}

void GraphicControl::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    repaint();
}

}  // namespace nb
