// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace nb {

// Keeps the caption, state and colours in the object and mirrors them onto a Qt check box when
// there is a form to hold one. A click flows the other way: the new state is stored first and
// onClick runs after it, so a handler that calls value() reads the new state.
CheckBox::CheckBox(Form* form, const QString& caption) : Control(form), caption_(caption) {
    if (!form) {
        visible_ = false;
        return;
    }
    box_ = new QCheckBox(caption, form->widget());
    box_->setFocusPolicy(Qt::NoFocus);
    box_->setAutoFillBackground(true);
    restyle();
    QObject::connect(box_, &QCheckBox::clicked, [this](bool checked) {
        value_ = checked;
        if (onClick) onClick();
    });
    attach(box_);
}

void CheckBox::setCaption(const QString& c) {
    caption_ = c;
    if (box_) box_->setText(c);
}

void CheckBox::setValue(bool checked) {
    value_ = checked;
    // Without a form there is no widget, and the stored value is the whole state.
    if (!box_) return;
    const QSignalBlocker block(box_);
    box_->setChecked(checked);
}

// The font is not stored, so without a widget this call leaves no trace.
void CheckBox::setFont(const FontSpec& f) {
    if (box_) box_->setFont(f.toFont());
}

void CheckBox::setForeColor(const QColor& c) {
    foreColor_ = c;
    restyle();
}

void CheckBox::setBackColor(const QColor& c) {
    backColor_ = c;
    restyle();
}

void CheckBox::setEnabled(bool v) {
    enabled_ = v;
    if (box_) box_->setEnabled(v);
}

void CheckBox::restyle() {
    if (!box_) return;
    // Starting from the widget's present palette leaves the roles not set here as they were.
    QPalette pal = box_->palette();
    // Styles fill a button's background from either role.
    pal.setColor(QPalette::Window, backColor_);
    pal.setColor(QPalette::Button, backColor_);
    pal.setColor(QPalette::WindowText, foreColor_);
    pal.setColor(QPalette::Base, Qt::white);
    box_->setPalette(pal);
}

}  // namespace nb
