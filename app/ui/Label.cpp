// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "Accessibility.h"
#include "ControlWidget.h"

namespace nb {

// Draws a caption through a callback given to the label's widget, which reads the fields afresh at
// each paint. A setter that changes the look therefore stores its value and asks the widget to
// update. Without a form there is no widget: the label starts hidden, and its setters still record
// their values.
Label::Label(Form* form) : Control(form) {
    if (!form) {
        visible_ = false;
        return;
    }
    attach(new ControlWidget(form->widget(), on, [this](QPainter& p) {
        const QRect r = widget_->rect();
        if (backColor_.isValid()) p.fillRect(r, backColor_);
        if (border_) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setFont(fittedFont());
        p.setPen(foreColor_);
        int flags = static_cast<int>(alignment_);
        if (wordWrap_) flags |= Qt::TextWordWrap;
        p.drawText(r.adjusted(border_ ? 2 : 0, border_ ? 1 : 0, border_ ? -2 : 0, 0), flags, caption_);
    }));
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    if (widget_) widget_->update();
    // The caption doubles as the accessible name until one is set, so a new caption is then a new
    // name too.
    if (!hasAccessibleName()) accessibleNameChanged(*this);
    accessibleValueChanged(*this);
}

QString Label::accessibleName() const {
    if (hasAccessibleName() || caption_.isEmpty()) return Control::accessibleName();
    return caption_;
}

void Label::setFont(const FontSpec& f) {
    font_ = f;
    if (widget_) widget_->update();
}

void Label::setForeColor(const QColor& c) {
    foreColor_ = c;
    if (widget_) widget_->update();
}

void Label::setBackColor(const QColor& c) {
    backColor_ = c;
    if (widget_) widget_->update();
}

void Label::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    if (widget_) widget_->update();
}

void Label::setBorder(bool single) {
    border_ = single;
    if (widget_) widget_->update();
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    if (widget_) widget_->update();
}

void Label::setShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    if (widget_) widget_->update();
}

// Lowers the pixel size one step at a time until the caption fits on a single line. A bordered
// label 600 twips wide leaves 40 - 4 - 2 = 34 pixels.
QFont Label::fittedFont() const {
    QFont f = font_.toFont();
    if (!shrinkToFit_ || caption_.isEmpty()) return f;
    // The room between the border's inner margins, as the painting leaves it, less a pixel
    // on each side so that no digit touches the edge.
    const int room = px(width_) - (border_ ? 4 : 0) - 2;
    // Glyphs can reach beyond their advance, so the larger of the two measures counts.
    auto width = [&](const QFont& font) {
        const QFontMetrics m(font);
        return std::max(m.horizontalAdvance(caption_), m.boundingRect(caption_).width());
    };
    while (f.pixelSize() > 1 && width(f) > room) f.setPixelSize(f.pixelSize() - 1);
    // The size never drops below 1 pixel, so a very long caption may still be too wide.
    return f;
}

void Label::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
}

}  // namespace nb
