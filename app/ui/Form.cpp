// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "Accessibility.h"
#include "ClickFocus.h"
#include "Controls.h"
#include "FormWidget.h"

namespace nb {

namespace {
Qt::WindowFlags flagsFor(FormKind kind) {
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    return flags | (kind == FormKind::Main ? Qt::Window : Qt::Dialog);
}

// The key left of 1, known by where it lies rather than by what it writes: ` on a US keyboard, ^
// (a dead key) on a German one, ² on a French one, º on a Spanish one. On X11 and on Wayland, the
// program's two displays, a key's native scan code is its XKB keycode, 49 for that key (evdev's
// 41 + 8) whatever the layout.
constexpr quint32 kKeyLeftOfOne = 49;

int keyCode(const QKeyEvent& event) {
    return event.nativeScanCode() == kKeyLeftOfOne ? int(Qt::Key_QuoteLeft) : event.key();
}
}  // namespace

Form::Form(Services& services, Form* owner, FormKind kind) : services_(services), owner_(owner), kind_(kind) {
    installAccessibility();
    installClickFocus();
    widget_ = std::make_unique<FormWidget>(*this, owner ? owner->widget() : nullptr, flagsFor(kind));
    widget_->setFixedSize(px(width_), px(height_));
}

Form::~Form() {
    // Controls are members of subclasses and are gone by now; the widget's children with them.
    graphics_.clear();
}

QWidget* Form::widget() {
    return widget_.get();
}

void Form::setSize(int widthTwips, int heightTwips) {
    if (widthTwips == width_ && heightTwips == height_) return;
    width_ = widthTwips;
    height_ = heightTwips;
    widget_->setFixedSize(px(width_), px(height_));
    // A dialog that grows while it is shown stays on the screen.
    if (visible_ && kind_ == FormKind::Dialog) placeAt(widget_->pos());
    Form_Resize();
}

void Form::move(int leftTwips, int topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    widget_->move(px(left_), px(top_));
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (!caption.isEmpty())
        widget_->setWindowTitle(caption);
    else
        widget_->setWindowTitle(windowName_.isEmpty() ? QStringLiteral("Nestorby") : windowName_);
}

void Form::setWindowName(const QString& name) {
    windowName_ = name;
    setCaption(caption_);
}

void Form::setBackColor(const QColor& color) {
    backColor_ = color;
    widget_->update();
}

void Form::setBorder(bool on) {
    border_ = on;
    widget_->update();
}

QScreen* Form::screen() const {
    if (visible_) return widget_->screen();
    if (owner_ && owner_->visible()) return owner_->widget_->screen();
    return QGuiApplication::primaryScreen();
}

void Form::center() {
    QRect area;
    if (over_ && over_->isVisible()) {
        area = over_->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty()) return;
    const QSize size(px(width_), px(height_));
    placeAt(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QWidget* Form::shownOver() const {
    return over_;
}

void Form::showOver(QWidget* over) {
    // The main window stands on its own.
    if (kind_ == FormKind::Main) over = nullptr;
    over_ = over && over->window() != widget_.get() ? over->window() : nullptr;
    if (!over_) return;
    // The desktop places a dialog by the window it is transient for, and keeps it in front of
    // that one: the window it came from, which is not always its owner (the name dialog comes
    // from the chooser, the loading window from the chooser or the main window).
    widget_->makeNativeWindow();
    QWindow* mine = widget_->windowHandle();
    if (mine && over_->windowHandle()) mine->setTransientParent(over_->windowHandle());
}

void Form::placeAt(QPoint at) {
    // Over an owner near the screen's edge, a dialog stays whole on the screen.
    if (kind_ == FormKind::Dialog) {
        if (QScreen* on = screen()) {
            const QRect area = on->availableGeometry();
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - px(width_))));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - px(height_))));
        }
    }
    left_ = at.x() * kTwipsPerPixel;
    top_ = at.y() * kTwipsPerPixel;
    widget_->move(at);
}

void Form::show() {
    // The main window is centred once; other windows over their owner at every showing.
    const bool wasVisible = visible_;
    widget_->setWindowModality(Qt::NonModal);
    if (!visible_) showOver(windowInFront(owner_ ? owner_->widget() : nullptr));
    if (!visible_ && (!shownOnce_ || kind_ == FormKind::Dialog)) center();
    visible_ = true;
    appear(wasVisible);
}

void Form::showModal() {
    const bool wasVisible = visible_;
    if (!visible_) {
        showOver(windowInFront(owner_ ? owner_->widget() : nullptr));
        center();
    }
    visible_ = true;
    widget_->setWindowModality(Qt::ApplicationModal);
    appear(wasVisible);
    widget_->activateWindow();
    services_.modal.waitHidden(*this);
}

void Form::appear(bool wasVisible) {
    // The keyboard goes where it went at the first showing, wherever the user had moved it
    // before the window was hidden: to its user a window shown again is the same window.
    if (!shownOnce_) keyboard_ = widget_->focusWidget();
    shownOnce_ = true;
    widget_->show();
    widget_->raise();
    if (wasVisible) return;
    QWidget* to = keyboard_ && keyboard_->isVisibleTo(widget_.get()) && keyboard_->isEnabled()
                      ? keyboard_.data()
                      : widget_.get();
    to->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    widget_->hide();
    // The window it came from takes the keyboard again, as after any dialog.
    if (over_ && over_->isVisible()) over_->activateWindow();
    emit widget_->hidden();
    if (kind_ == FormKind::Dialog) {
        // A hidden window would hold its native window and the shared image it paints into
        // for the rest of the run; the chooser, the loading window and a game are seldom
        // shown again. Released once the event that hid it is over.
        QPointer<FormWidget> w = widget_.get();
        QTimer::singleShot(0, w, [w] {
            if (w) w->releaseNativeWindow();
        });
    }
}

void Form::noteRestored() {
    if (!minimized()) Form_Resize();
}

void Form::setTopmost() {
    // The window flags ask for it from the first show; nothing moves or resizes.
}

void Form::minimize() {
    widget_->showMinimized();
}

bool Form::minimized() const {
    return widget_->isMinimized();
}

void Form::bringBack() {
    if (minimized()) widget_->showNormal();
    widget_->raise();
    widget_->activateWindow();
}

void Form::addGraphic(GraphicControl* graphic) {
    graphics_.push_back(graphic);
}

void Form::removeGraphic(GraphicControl* graphic) {
    std::erase(graphics_, graphic);
}

void Form::repaintTwips(const QRect& r) {
    widget_->update(QRect(px(r.left()) - 2, px(r.top()) - 2, px(r.width()) + 5, px(r.height()) + 5));
}

void Form::paintGraphics(QPainter& painter, const QRegion& pixels) {
    for (GraphicControl* g : graphics_) {
        if (g->visible() && g->paintsIn(pixels)) g->paint(painter);
    }
}

QWidget* windowInFront(QWidget* otherwise) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return otherwise ? otherwise->window() : nullptr;
}

// ---------------------------------------------------------------------------------------------

void FormWidget::releaseNativeWindow() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    destroy(true, true);
}

void FormWidget::makeNativeWindow() {
    if (!testAttribute(Qt::WA_WState_Created)) create();
}

FormWidget::FormWidget(Form& form, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), form_(form) {
    setMouseTracking(true);
    // The window takes the keyboard when it comes up, but a click on its background or on one
    // of its buttons never takes it from the control that has it (a folder list, a text box).
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWidget::paintEvent(QPaintEvent* event) {
    // Most paints are a picture control's new frame: only what lies under it is painted, which
    // is mostly the background.
    const QRegion& region = event->region();
    QPainter painter(this);
    for (const QRect& r : region) painter.fillRect(r, form_.backColor_);
    form_.paintGraphics(painter, region);
    if (form_.border_ && !rect().adjusted(1, 1, -1, -1).contains(region.boundingRect())) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    form_.Form_KeyDown(keyCode(*event));
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    form_.Form_MouseMove(buttonState(event->buttons()), p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

void FormWidget::mousePressEvent(QMouseEvent*) {
    pressedInside_ = true;
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedInside_ && rect().contains(event->position().toPoint())) form_.Form_Click();
    pressedInside_ = false;
}

// The second press of a double click is no press of its own: it makes no second click.
void FormWidget::mouseDoubleClickEvent(QMouseEvent*) {}

void FormWidget::closeEvent(QCloseEvent* event) {
    // Windows are never destroyed: a close that is not refused hides the window, through the
    // form so that a modal show waiting on it returns.
    event->ignore();
    if (!form_.Form_QueryUnload()) form_.hide();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) form_.noteRestored();
}

// ---------------------------------------------------------------------------------------------

int buttonState(int b) {
    int state = 0;
    if (b & Qt::LeftButton) state |= 1;
    if (b & Qt::RightButton) state |= 2;
    if (b & Qt::MiddleButton) state |= 4;
    return state;
}

}  // namespace nb
