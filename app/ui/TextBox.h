// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A one-line text entry; Enter is passed to its window as key code 13.
#include <QString>
#include <functional>

#include "Control.h"

class QLineEdit;

namespace nb {

class TextBox : public Control {
public:
    explicit TextBox(Form* form);
    QString text() const;
    void setText(const QString& t);
    void setMaxLength(int n);
    void setFont(const FontSpec& f);
    void setForeColor(const QColor& c);
    void setAlignment(Qt::Alignment a);
    void setFocus();
    std::function<void(int key)> onKeyPress;  // a Qt::Key; only Return for now

private:
    QLineEdit* edit_;
};

}  // namespace nb
