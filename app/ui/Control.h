// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls that windows are made of. Every control keeps its own properties (positions and
// sizes in twips, captions, tags, pictures); a setter mirrors the value onto the toolkit widget,
// and a getter never reads the widget back. A control made without a window is a hidden holder:
// it keeps its properties and has no widget at all. This header holds the base class and the
// small types the controls share; each control has a header of its own (Controls.h has them all).
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "Form.h"

class QWidget;

namespace nb {

// What a control that holds a value tells assistive technology (a screen reader): the number,
// its range, and the words to say it with.
struct AccessibleValue {
    double current = 0;
    double minimum = 0;
    double maximum = 0;
    QString text;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }
    void move(int l, int t) { setBounds(l, t, width_, height_); }
    virtual void setBounds(int l, int t, int w, int h);

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);
    const QString& tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& t);

    QWidget* widget() const { return widget_; }
    Form* form() const { return form_; }

    // What assistive technology calls the control: the name given, or else what the control
    // shows of itself (a label's caption, the tool tip).
    virtual QString accessibleName() const;
    bool hasAccessibleName() const;
    void setAccessibleName(const QString& name);
    // A control that holds a value (a meter's level, the age) says it through this.
    void setAccessibleValue(std::function<AccessibleValue()> value);
    std::optional<AccessibleValue> accessibleValue() const;

protected:
    explicit Control(Form* form) : form_(form) {}
    void attach(QWidget* widget);  // takes a widget made for this control
    virtual void syncGeometry();

    Form* form_;
    QWidget* widget_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;
    QString toolTip_;

private:
    // Only the few controls that assistive technology is told about carry this.
    struct Accessible {
        QString name;
        std::function<AccessibleValue()> value;
    };
    std::unique_ptr<Accessible> accessible_;
};

// Mouse events that controls report to their window's handlers.
struct MouseEvents {
    std::function<void()> click;
    std::function<void(int button, int x, int y)> mouseDown;
    std::function<void(int button, int x, int y)> mouseUp;
    std::function<void(int button, int x, int y)> mouseMove;
};

struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont toFont() const;
};

QColor rgb(unsigned hexRRGGBB);

}  // namespace nb
