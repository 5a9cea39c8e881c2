// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include <QPainter>

#include "Accessibility.h"
#include "ControlWidget.h"

namespace nb {

namespace {

// How much of a disabled button's picture shows through onto the window.
constexpr double kDimmedOpacity = 0.35;

}  // namespace

Image::Image(Form* form, bool stretch) : Control(form), stretch_(stretch) {
    if (!form) {
        visible_ = false;
        return;
    }
    attach(new ControlWidget(form->widget(), on, [this](QPainter& p) {
        if (picture_.isNull()) return;
        if (drawnDimmed()) p.setOpacity(kDimmedOpacity);
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            picture_.draw(p, widget_->rect());
        } else {
            picture_.draw(p, QRect(QPoint(0, 0), QSize(picture_.widthPx(), picture_.heightPx())));
        }
    }));
}

void Image::setPicture(const Picture& p) {
    if (p == picture_) return;
    // Frames of one size differ only where either of them shows something.
    const bool sameSize = p.widthPx() == picture_.widthPx() && p.heightPx() == picture_.heightPx();
    const QRect changed = picture_.visibleRect() | p.visibleRect();
    picture_.forgetDrawnPixels();
    picture_ = p;
    if (!stretch_ && !p.isNull()) {
        setBounds(left_, top_, p.widthPx() * kTwipsPerPixel, p.heightPx() * kTwipsPerPixel);
    }
    if (!widget_) return;
    if (!stretch_ && sameSize)
        widget_->update(changed);
    else
        widget_->update();
}

void Image::setEnabled(bool v) {
    const bool wasDimmed = drawnDimmed();
    const bool changed = v != enabled_;
    enabled_ = v;
    if (changed) accessibleEnabledChanged(*this);
    // A disabled picture passes the mouse to its window.
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
    if (widget_ && drawnDimmed() != wasDimmed) widget_->update();
}

void Image::setDimWhenDisabled(bool dim) {
    const bool wasDimmed = drawnDimmed();
    dimWhenDisabled_ = dim;
    if (widget_ && drawnDimmed() != wasDimmed) widget_->update();
}

}  // namespace nb
