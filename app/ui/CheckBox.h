// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A check box with a caption. Its state is kept here; a click on the widget changes it.
#include <functional>

#include "Control.h"

class QCheckBox;

namespace nb {

class CheckBox : public Control {
public:
    CheckBox(Form* form, const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    bool value() const { return value_; }
    void setValue(bool checked);
    void setFont(const FontSpec& f);
    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    void setEnabled(bool v) override;
    // Runs when the user clicks the box (after its state has changed).
    std::function<void()> onClick;
    QCheckBox* checkBox() const { return box_; }

private:
    void restyle();

    QString caption_;
    bool value_ = false;
    QColor foreColor_ = Qt::black;
    QColor backColor_ = Qt::white;
    QCheckBox* box_ = nullptr;
};

}  // namespace nb
