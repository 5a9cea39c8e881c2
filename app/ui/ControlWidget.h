// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the controls' own code: the widget a picture or label control draws on, which reports its
// mouse events to the control's handlers in twips and paints through a callback.
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <QWidget>
#include <functional>

#include "Control.h"

namespace nb {

inline QPoint twipsOf(const QPointF& p) {
    return QPoint(static_cast<int>(p.x()) * kTwipsPerPixel, static_cast<int>(p.y()) * kTwipsPerPixel);
}

// A widget that reports its mouse events to a control's handlers and paints through a callback.
class ControlWidget : public QWidget {
public:
    ControlWidget(QWidget* parent, MouseEvents& events, std::function<void(QPainter&)> paint)
        : QWidget(parent), events_(events), paint_(std::move(paint)) {
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = true;
        const QPoint p = twipsOf(e->position());
        if (events_.mouseDown) events_.mouseDown(buttonState(e->button()), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = twipsOf(e->position());
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (events_.mouseUp) events_.mouseUp(buttonState(e->button()), p.x(), p.y());
        if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) &&
            events_.click)
            events_.click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = twipsOf(e->position());
        if (events_.mouseMove)
            events_.mouseMove(buttonState(e->buttons()), p.x(), p.y());
        else
            e->ignore();
    }

private:
    MouseEvents& events_;
    std::function<void(QPainter&)> paint_;
    bool pressed_ = false;
};

}  // namespace nb
