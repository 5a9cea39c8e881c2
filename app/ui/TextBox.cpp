// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace nb {

namespace {
// The text box wraps a one-line Qt editor and forwards its calls there, so the text is held by the
// editor alone. The editor keeps a reference back to its box, through which an Enter press reaches
// onKeyPress.
class KeyLineEdit : public QLineEdit {
public:
    KeyLineEdit(QWidget* parent, TextBox& box) : QLineEdit(parent), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The main and keypad Enter keys both arrive as Key_Return. A set handler consumes the
        // key, so QLineEdit emits no returnPressed; without one, QLineEdit handles it.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && box_.onKeyPress) {
            box_.onKeyPress(Qt::Key_Return);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    TextBox& box_;
};
}  // namespace

TextBox::TextBox(Form* form) : Control(form), edit_(new KeyLineEdit(form->widget(), *this)) {
    edit_->setFrame(true);
    attach(edit_);
}

QString TextBox::text() const {
    return edit_->text();
}
void TextBox::setText(const QString& t) {
    edit_->setText(t);
}
void TextBox::setMaxLength(int n) {
    edit_->setMaxLength(n);
}
void TextBox::setFont(const FontSpec& f) {
    edit_->setFont(f.toFont());
}
void TextBox::setForeColor(const QColor& c) {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text, c);
    edit_->setPalette(pal);
}
void TextBox::setAlignment(Qt::Alignment a) {
    edit_->setAlignment(a);
}
void TextBox::setFocus() {
    edit_->setFocus();
}

}  // namespace nb
