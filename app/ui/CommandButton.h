// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A push button with a caption, optionally a flat face of its own colour.
#include <QColor>
#include <QString>
#include <functional>

#include "Control.h"

class QPushButton;

namespace nb {

class CommandButton : public Control {
public:
    CommandButton(Form* form, const QString& caption);
    void setCaption(const QString& c);
    const QString& caption() const { return caption_; }
    void setFont(const FontSpec& f);
    void setBackColor(const QColor& c);
    void setEnabled(bool v) override;
    std::function<void()> onClick;

private:
    QPushButton* button_;
    QString caption_;
};

}  // namespace nb
