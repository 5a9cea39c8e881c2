// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Control.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Accessibility.h"

namespace nb {

// Takes 0xRRGGBB: 0x336699 gives red 51, green 102, blue 153. Bits above the low 24 are dropped
// and the colour is opaque.
QColor rgb(unsigned hex) {
    return QColor((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

// ---------------------------------------------------------------------------------------------

Control::~Control() {
    // The derived part is already destroyed here, so virtual calls on this control reach the base
    // versions.
    forgetControl(*this);
}

void Control::attach(QWidget* widget) {
    widget_ = widget;
    noteControlWidget(widget, this);
    // Bounds set before there was a widget reach it here.
    syncGeometry();
}

void Control::setBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    syncGeometry();
}

void Control::syncGeometry() {
    // Negative sizes are clamped for the widget only; the stored width and height keep them.
    if (widget_) widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
}

void Control::setVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
}

void Control::setToolTip(const QString& t) {
    toolTip_ = t;
    if (widget_) widget_->setToolTip(t);
    // The tool tip stands in as the name only while none is given, so otherwise the name has not
    // changed.
    if (!hasAccessibleName()) accessibleNameChanged(*this);
}

QString Control::accessibleName() const {
    return hasAccessibleName() ? accessible_->name : toolTip_;
}

bool Control::hasAccessibleName() const {
    // An empty name counts as none, so setting one brings the tool tip back.
    return accessible_ && !accessible_->name.isEmpty();
}

void Control::setAccessibleName(const QString& name) {
    if (!accessible_) accessible_ = std::make_unique<Accessible>();
    accessible_->name = name;
    // Qt's own interfaces read the widget's name. (Qt 6.4 makes the widget's interface as soon as
    // it is named, which the program's own ones need not be.)
    if (widget_ && !hasOwnAccessible(*this))
        widget_->setAccessibleName(name);
    else
        accessibleNameChanged(*this);
}

void Control::setAccessibleValue(std::function<AccessibleValue()> value) {
    if (!accessible_) accessible_ = std::make_unique<Accessible>();
    accessible_->value = std::move(value);
}

std::optional<AccessibleValue> Control::accessibleValue() const {
    // Calling an empty std::function would throw, so a control with only a name stops here.
    if (!accessible_ || !accessible_->value) return std::nullopt;
    // Computed afresh at each call, so whatever the function captures must still be alive.
    return accessible_->value();
}

QFont FontSpec::toFont() const {
    QFont f(family);
    // Points become pixels at a fixed 96 per inch: 8.25 points give 11. Qt rejects pixel sizes
    // below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

}  // namespace nb
