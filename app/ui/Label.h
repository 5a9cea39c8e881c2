// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A caption on a window: text in a font and colours, optionally with a border.
#include <QColor>
#include <QFont>
#include <QString>

#include "Control.h"

namespace nb {

class Label : public Control {
public:
    explicit Label(Form* form = nullptr);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    void setFont(const FontSpec& f);
    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);  // an invalid colour is a transparent background
    void setAlignment(Qt::Alignment a);
    void setBorder(bool single);
    void setWordWrap(bool wrap);
    // A caption wider than the box is drawn in a font small enough to show it whole.
    void setShrinkToFit(bool shrink);
    QFont fittedFont() const;
    void setEnabled(bool v) override;
    QString accessibleName() const override;
    MouseEvents on;

    // for the widget
    FontSpec font_;
    QColor foreColor_ = Qt::black;
    QColor backColor_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool border_ = false;
    bool wordWrap_ = true;
    bool shrinkToFit_ = false;

private:
    QString caption_;
};

}  // namespace nb
