#include "ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace nb {

ScrollBar::ScrollBar(Form* form, int min, int max, int value)
    : Control(form), min_(min), max_(max), value_(std::clamp(value, std::min(min, max), std::max(min, max))),
      sign_(min > max ? -1 : 1) {
    if (!form) {
        visible_ = false;
        return;
    }
    // Qt puts a vertical bar's minimum at the top; turning the numbers round puts Min there
    // whether it is the larger number or not.
    bar_ = new QScrollBar(Qt::Vertical, form->widget());
    bar_->setRange(toWidget(min_), toWidget(max_));
    bar_->setSingleStep(smallChange_);
    bar_->setPageStep(largeChange_);
    bar_->setFocusPolicy(Qt::NoFocus);
    syncWidget();
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int w) { setValue(w * sign_); });
    attach(bar_);
}

void ScrollBar::setValue(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    syncWidget();
    if (onChange) onChange();
}

void ScrollBar::setSmallChange(int n) {
    smallChange_ = n;
    if (bar_) bar_->setSingleStep(n);
}

void ScrollBar::setLargeChange(int n) {
    largeChange_ = n;
    if (bar_) bar_->setPageStep(n);
}

void ScrollBar::syncWidget() {
    if (!bar_) return;
    // The change handler runs once, from setValue, not again from the widget's signal.
    const QSignalBlocker block(bar_);
    bar_->setValue(toWidget(value_));
}

}  // namespace nb
