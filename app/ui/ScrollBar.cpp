// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace nb {

// At the few pixels our windows give a bar, the style's own scroll bar is all arrows and a
// sliver of faint track, so the bar draws itself as a pair of arrow buttons: the upper half
// steps towards the top end, the lower half towards the bottom end, repeating while held.
class SpinScrollBar : public QScrollBar {
    // A class name of its own, by which assistive technology is told the bar's real values.
    Q_OBJECT

public:
    explicit SpinScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width(), h = height(), mid = h / 2;
        paintHalf(p, QRect(0, 0, w, mid), pressed_ == SliderSingleStepSub, value() > minimum(), true);
        paintHalf(p, QRect(0, mid, w, h - mid), pressed_ == SliderSingleStepAdd, value() < maximum(), false);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawRect(0, 0, w - 1, h - 1);
        p.drawLine(0, mid, w - 1, mid);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = e->position().y() < height() / 2 ? SliderSingleStepSub : SliderSingleStepAdd;
        triggerAction(pressed_);
        setRepeatAction(pressed_, 500, 60);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = SliderNoAction;
        setRepeatAction(SliderNoAction);
        update();
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void sliderChange(SliderChange change) override {
        QScrollBar::sliderChange(change);
        update();
    }

private:
    void paintHalf(QPainter& p, const QRect& r, bool pressed, bool canStep, bool pointsUp) {
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        face.setColorAt(0, pressed ? QColor(0xc4, 0xc4, 0xc4) : QColor(0xfa, 0xfa, 0xfa));
        face.setColorAt(1, pressed ? QColor(0xd8, 0xd8, 0xd8) : QColor(0xe2, 0xe2, 0xe2));
        p.fillRect(r, face);
        const int half = std::max(1, std::min((r.width() - 4) / 2, 4));
        const int tall = half;
        const QPointF c = QRectF(r).center() + QPointF(0.5, pressed ? 1.0 : 0.5);
        const double tip = pointsUp ? -tall / 2.0 - 0.5 : tall / 2.0 + 0.5;
        const QPointF arrow[3] = {QPointF(c.x(), c.y() + tip), QPointF(c.x() - half, c.y() - tip),
                                  QPointF(c.x() + half, c.y() - tip)};
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() && canStep ? QColor(0x30, 0x30, 0x30) : QColor(0xa8, 0xa8, 0xa8));
        p.drawPolygon(arrow, 3);
        p.restore();
    }

    SliderAction pressed_ = SliderNoAction;
};

ScrollBar::ScrollBar(Form* form, int min, int max, int value)
    : Control(form),
      min_(min),
      max_(max),
      value_(std::clamp(value, std::min(min, max), std::max(min, max))),
      sign_(min > max ? -1 : 1) {
    if (!form) {
        visible_ = false;
        return;
    }
    // Qt puts a vertical bar's minimum at the top; turning the numbers round puts Min there
    // whether it is the larger number or not.
    // Known as this bar's widget before its first change, which assistive technology may hear of.
    bar_ = new SpinScrollBar(form->widget());
    attach(bar_);
    bar_->setRange(toWidget(min_), toWidget(max_));
    // A step of one, for an arrow and a page alike.
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    bar_->setFocusPolicy(Qt::NoFocus);
    syncWidget();
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int w) { setValue(w * sign_); });
}

void ScrollBar::setValue(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    syncWidget();
    if (onChange) onChange();
}

void ScrollBar::syncWidget() {
    if (!bar_) return;
    // The change handler runs once, from setValue, not again from the widget's signal.
    const QSignalBlocker block(bar_);
    bar_->setValue(toWidget(value_));
}

}  // namespace nb

#include "ScrollBar.moc"
