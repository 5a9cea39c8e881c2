/*
 * Implements the controls that forms are built from, along with timers and popup menus. Positions
 * are held in twips and turned into pixels when they reach a widget or a painter. Images and
 * labels paint through a small widget that also hands mouse events to the control's handlers;
 * buttons and text boxes wrap Qt's own widgets; shapes and lines have no widget, but register with
 * their form and ask it for repaints. Image and label setters store the new state before touching
 * the widget, so one made without a form still keeps its state.
 */
#include "Controls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <cmath>
#include <optional>

#include "Accessibility.h"

namespace nb {

namespace {

// How much of a disabled button's picture shows through onto the window.
constexpr double kDimmedOpacity = 0.35;

// The fraction of a pixel is dropped before scaling, so the result is a whole number of pixels in
// twips.
QPoint twipsOf(const QPointF& p) {
    return QPoint(static_cast<int>(p.x()) * kTwipsPerPixel, static_cast<int>(p.y()) * kTwipsPerPixel);
}

// A widget that reports its mouse events to a control's handlers and paints through a callback.
class ControlWidget : public QWidget {
public:
    // The handlers are read through the reference at each event, so one set after construction
    // takes effect too. The control behind both arguments must outlive the widget's last event.
    ControlWidget(QWidget* parent, MouseEvents& events, std::function<void(QPainter&)> paint)
        : QWidget(parent), events_(events), paint_(std::move(paint)) {
        // Without tracking, Qt reports moves only while a button is held.
        setMouseTracking(true);
        // Qt paints no background, so the window shows through wherever the callback draws
        // nothing.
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
        // The flag is cleared before any handler runs. The order is mouseUp, then click, and click
        // needs a press that began on this widget and a left release inside it; dragging off
        // before letting go gives only mouseUp.
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (events_.mouseUp) events_.mouseUp(buttonState(e->button()), p.x(), p.y());
        if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) &&
            events_.click)
            events_.click();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = twipsOf(e->position());
        // An ignored move travels on to the parent widget, so the window can still follow the
        // mouse over a control that does not.
        if (events_.mouseMove) events_.mouseMove(buttonState(e->buttons()), p.x(), p.y());
        else e->ignore();
    }
    // Qt sends the second press of a quick pair as this event alone. Without a dblClick handler it
    // is treated as a press, so two fast clicks give two clicks; with one, pressed_ stays false
    // and the release that follows brings no extra click.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (events_.dblClick) events_.dblClick();
        else mousePressEvent(e);
    }

private:
    MouseEvents& events_;
    std::function<void(QPainter&)> paint_;
    bool pressed_ = false;
};

}  // namespace

// Takes the colour as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor rgb(unsigned hex) { return QColor((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

// ---------------------------------------------------------------------------------------------

Control::~Control() {
    forgetControl(*this);
}

// Bounds set before there was a widget are applied here.
void Control::attach(QWidget* widget) {
    widget_ = widget;
    noteControlWidget(widget, this);
    syncGeometry();
}

void Control::setBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    syncGeometry();
}

void Control::syncGeometry() {
    // A negative width or height becomes an empty widget.
    if (widget_) widget_->setGeometry(px(left_), px(top_), std::max(0, px(width_)), std::max(0, px(height_)));
}

void Control::setVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setEnabled(v);
}

void Control::setToolTip(const QString& t) {
    toolTip_ = t;
    if (widget_) widget_->setToolTip(t);
    // The tooltip serves as the accessible name only while no name of its own is set, so only then
    // does changing it change the name.
    if (!hasAccessibleName()) accessibleNameChanged(*this);
}

QString Control::accessibleName() const {
    return hasAccessibleName() ? accessible_->name : toolTip_;
}

bool Control::hasAccessibleName() const {
    return accessible_ && !accessible_->name.isEmpty();
}

void Control::setAccessibleName(const QString& name) {
    // Allocated on first use, so a control given neither a name nor a value does not carry one.
    if (!accessible_) accessible_ = std::make_unique<Accessible>();
    accessible_->name = name;
    // Qt's own interfaces read the widget's name. (Qt 6.4 makes the widget's interface as soon as
    // it is named, which the program's own ones need not be.)
    if (widget_ && !hasOwnAccessible(*this))
        widget_->setAccessibleName(name);
    else
        accessibleNameChanged(*this);
}

// Keeps a function instead of a value: accessibleValue() calls it at each query, so the answer is
// current without the control having to store it again.
void Control::setAccessibleValue(std::function<AccessibleValue()> value) {
    if (!accessible_) accessible_ = std::make_unique<Accessible>();
    accessible_->value = std::move(value);
}

std::optional<AccessibleValue> Control::accessibleValue() const {
    if (!accessible_ || !accessible_->value) return std::nullopt;
    return accessible_->value();
}

// ---------------------------------------------------------------------------------------------

Image::Image(Form* form, bool stretch) : Control(form), stretch_(stretch) {
    // Without a form there is nothing to sit on, so no widget is made. The methods below check
    // widget_ before using it.
    if (!form) {
        visible_ = false;
        return;
    }
    attach(new ControlWidget(form->widget(), on, [this](QPainter& p) {
        if (picture_.isNull()) return;
        if (drawnDimmed()) p.setOpacity(kDimmedOpacity);
        // A stretched picture fills the widget, smoothed; any other is drawn at its own size from
        // the top left corner.
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            picture_.draw(p, widget_->rect());
        } else {
            picture_.draw(p, QRect(QPoint(0, 0), QSize(picture_.widthPx(), picture_.heightPx())));
        }
    }));
}

void Image::setPicture(const Picture& p) {
    if (p == picture_) return;
    // Frames of one size differ only where either of them shows something.
    const bool sameSize = p.widthPx() == picture_.widthPx() && p.heightPx() == picture_.heightPx();
    // Both areas count: the old one has to be cleared and the new one drawn. If the old frame
    // shows columns 0 to 9 and the new one 5 to 14, columns 0 to 14 are repainted. This has to be
    // worked out before picture_ is replaced.
    const QRect changed = picture_.visibleRect() | p.visibleRect();
    // Acts on the outgoing picture, so it has to come before the assignment.
    picture_.forgetDrawnPixels();
    picture_ = p;
    if (!stretch_ && !p.isNull()) {
        // An unstretched image takes the size of its picture. A null picture leaves the bounds as
        // they were.
        setBounds(left_, top_, p.widthPx() * kTwipsPerPixel, p.heightPx() * kTwipsPerPixel);
    }
    if (!widget_) return;
    if (!stretch_ && sameSize)
        widget_->update(changed);
    else
        widget_->update();
}

void Image::setEnabled(bool v) {
    // Taken before enabled_ changes, so that the comparison at the end can tell whether the look
    // has changed and a repaint is needed.
    const bool wasDimmed = drawnDimmed();
    const bool changed = v != enabled_;
    enabled_ = v;
    if (changed) accessibleEnabledChanged(*this);
    // A disabled picture passes the mouse to its window.
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
    if (widget_ && drawnDimmed() != wasDimmed) widget_->update();
}

void Image::setDimWhenDisabled(bool dim) {
    const bool wasDimmed = drawnDimmed();
    dimWhenDisabled_ = dim;
    if (widget_ && drawnDimmed() != wasDimmed) widget_->update();
}

// ---------------------------------------------------------------------------------------------

QFont FontSpec::toFont() const {
    QFont f(family);
    // Points become pixels at a fixed 96 per inch, whatever the screen reports: 12 points give 16
    // pixels, 8 give 11. Qt refuses a pixel size of 0, hence the lower bound.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

Label::Label(Form* form) : Control(form) {
    if (!form) {
        visible_ = false;
        return;
    }
    // Painted from back to front: background, border, text. An invalid background colour leaves
    // the label see-through.
    attach(new ControlWidget(form->widget(), on, [this](QPainter& p) {
        const QRect r = widget_->rect();
        if (backColor_.isValid()) p.fillRect(r, backColor_);
        if (border_) {
            p.setPen(Qt::black);
            // A one-pixel outline covers one pixel more than the rectangle's width and height, so
            // without the adjustment its right and bottom sides would fall outside the widget.
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setFont(fittedFont());
        p.setPen(foreColor_);
        int flags = static_cast<int>(alignment_);
        if (wordWrap_) flags |= Qt::TextWordWrap;
        // The border takes 2 pixels at each side here; fittedFont() subtracts the same 4, and the
        // two must change together.
        p.drawText(r.adjusted(border_ ? 2 : 0, border_ ? 1 : 0, border_ ? -2 : 0, 0), flags, caption_);
    }));
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    if (widget_) widget_->update();
    // The caption doubles as the accessible name only while none of its own is set, but the change
    // of value is always reported.
    if (!hasAccessibleName()) accessibleNameChanged(*this);
    accessibleValueChanged(*this);
}

// A name of its own comes first, then the caption, then the tooltip.
QString Label::accessibleName() const {
    if (hasAccessibleName() || caption_.isEmpty()) return Control::accessibleName();
    return caption_;
}

void Label::setFont(const FontSpec& f) {
    font_ = f;
    if (widget_) widget_->update();
}

void Label::setForeColor(const QColor& c) {
    foreColor_ = c;
    if (widget_) widget_->update();
}

void Label::setBackColor(const QColor& c) {
    backColor_ = c;
    if (widget_) widget_->update();
}

void Label::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    if (widget_) widget_->update();
}

void Label::setBorder(bool single) {
    border_ = single;
    if (widget_) widget_->update();
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    if (widget_) widget_->update();
}

void Label::setShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    if (widget_) widget_->update();
}

// Tries the wanted size first and goes down a pixel at a time until the caption fits on one line
// or the size is 1. A bordered label 30 pixels wide leaves a room of 24. Runs at each painting, so
// a new caption or width needs no further step.
QFont Label::fittedFont() const {
    QFont f = font_.toFont();
    if (!shrinkToFit_ || caption_.isEmpty()) return f;
    // The room between the border's inner margins, as the painting leaves it, less a pixel
    // on each side so that no digit touches the edge.
    const int room = px(width_) - (border_ ? 4 : 0) - 2;
    // Slanted or overhanging glyphs may reach past the advance width, so the larger of the two
    // measures counts.
    auto width = [&](const QFont& font) {
        const QFontMetrics m(font);
        return std::max(m.horizontalAdvance(caption_), m.boundingRect(caption_).width());
    };
    while (f.pixelSize() > 1 && width(f) > room) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// A disabled label looks the same; it only lets the mouse through to what lies behind it.
void Label::setEnabled(bool v) {
    enabled_ = v;
    if (widget_) widget_->setAttribute(Qt::WA_TransparentForMouseEvents, !v);
}

// ---------------------------------------------------------------------------------------------

GraphicControl::GraphicControl(Form* form) : Control(form) {
    // The form holds a pointer to this control from here on, which the destructor has to take
    // back.
    if (form) form->addGraphic(this);
    else visible_ = false;
}

GraphicControl::~GraphicControl() {
    if (form_) form_->removeGraphic(this);
}

QRect GraphicControl::pixelBounds() const {
    const QRect t = twipsBounds();
    // Leaves a margin around the box for what is drawn just past its edge. A box of 10 pixels at x
    // = 20 becomes 15 pixels from x = 18, which is 2 spare on the left and 3 on the right.
    return QRect(px(t.left()) - 2, px(t.top()) - 2, px(t.width()) + 5, px(t.height()) + 5);
}

void GraphicControl::repaint() {
    if (form_) form_->repaintTwips(twipsBounds());
}

void GraphicControl::setBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    // Repainted twice: here for the place being left, which would otherwise keep the old drawing,
    // and again below for the new one.
    repaint();
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    repaint();
    accessibleValueChanged(*this);
}

void GraphicControl::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    repaint();
}

Shape::Shape(Form* form, Kind kind) : GraphicControl(form), kind_(kind) {}

void Shape::setFillColor(const QColor& c) {
    fill_ = c;
    repaint();
}

void Shape::setBorderWidth(int pixels) {
    borderWidth_ = pixels;
    repaint();
}

void Shape::setBorderColor(const QColor& c) {
    borderColor_ = c;
    repaint();
}

void Shape::paint(QPainter& p) {
    const QRect r(px(left_), px(top_), px(width_), px(height_));
    if (r.width() <= 0 || r.height() <= 0) return;
    // The painter's settings are put back at the end, so they do not leak into whatever is painted
    // with it next.
    p.save();
    // Only ovals are smoothed; a rectangle's edges stay sharp.
    p.setRenderHint(QPainter::Antialiasing, kind_ == Oval);
    // A width of 0 has to mean no pen at all, because Qt draws a pen of width 0 as a one-pixel
    // line.
    if (borderWidth_ > 0) {
        QPen pen(borderColor_, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The border lies inside the shape's box.
    const double inset = borderWidth_ / 2.0;
    // A pen is centred on its path, so the box shrinks by half the width on each side: a border of
    // 4 pixels moves the path in by 2.
    const QRectF box = QRectF(r).adjusted(inset, inset, -inset, -inset);
    if (kind_ == Oval) p.drawEllipse(box);
    else p.drawRect(box);
    p.restore();
}

Line::Line(Form* form) : GraphicControl(form) {}

QRect Line::twipsBounds() const {
    const int x1 = boundedTwips(x1_), x2 = boundedTwips(x2_), y1 = boundedTwips(y1_), y2 = boundedTwips(y2_);
    // The end points may come in any order; taking the smaller and larger coordinates keeps the
    // rectangle from having a negative size.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// As with moving a control, the old line's area is repainted first and then the new one's.
void Line::setPoints(int x1, int y1, int x2, int y2) {
    repaint();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    repaint();
}

void Line::setColor(const QColor& c) {
    color_ = c;
    repaint();
}

void Line::setLineWidth(int pixels) {
    lineWidth_ = pixels;
    repaint();
}

void Line::paint(QPainter& p) {
    p.save();
    // Square caps carry the line half its width past both end points.
    p.setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(px(x1_), px(y1_), px(x2_), px(y2_));
    p.restore();
}

// ---------------------------------------------------------------------------------------------

namespace {

// A push button that, once given a colour of its own, is a flat face of that colour inside a thin
// grey border with rounded corners, darker while pressed, with black text in every state. A Qt
// style sheet draws the same, but loading the style-sheet style for a few buttons costs about a
// third of a MiB. The border is drawn in the same steps as that style draws a 1 px rounded border,
// so the pixels are the same.
class FaceButton : public QPushButton {
public:
    FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

    void setFace(const QColor& c) {
        face_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Until setFace() is called the button looks like any other in the current style.
        if (!face_) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The corner radius is 3 pixels. The pen runs through the middle of the outermost pixels,
        // so its path has a radius of 2.5, and d = 2 * 3 - 1 = 5 is the width of the box around a
        // corner's full circle.
        const qreal w = width(), h = height(), r = 3, d = 2 * r - 1;
        QPainterPath face;
        face.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), r - 0.5, r - 0.5);
        p.fillPath(face, isDown() ? face_->darker(115) : *face_);

        // Each side is a straight line between the corners and half of each corner's arc, the
        // sides one after the other (bottom, right, left, top), so the arcs' smoothed pixels
        // overlap as they do in the style sheet's drawing.
        const QColor edge(0x60, 0x60, 0x60);
        const QPen arcPen(edge, 1, Qt::SolidLine, Qt::SquareCap);
        // The boxes of the four corner circles, half a pixel in from the edges. On a button 80
        // pixels wide the right-hand ones run from 74.5 to 79.5.
        const QRectF tl(0.5, 0.5, d, d), tr(w - 0.5 - d, 0.5, d, d);
        const QRectF br(w - 0.5 - d, h - 0.5 - d, d, d), bl(0.5, h - 0.5 - d, d, d);
        struct Arc {
            QRectF box;
            int start, span;  // degrees
        };
        struct Side {
            QRectF line;
            Arc first, second;
        };
        // Angles run anticlockwise from three o'clock. Each corner is split at its middle, so its
        // two sides share it: the bottom side draws bottom left from 270 back to 225 and bottom
        // right from 270 to 315, and the left and right sides draw the other halves.
        const Side sides[] = {
            {{r, h - 1, w - 2 * r, 1}, {bl, 270, -45}, {br, 270, 45}},
            {{w - 1, r, 1, h - 2 * r}, {tr, 45, -45}, {br, 315, 45}},
            {{0, r, 1, h - 2 * r}, {tl, 135, 45}, {bl, 180, 45}},
            {{r, 0, w - 2 * r, 1}, {tl, 135, -45}, {tr, 45, 45}},
        };
        for (const Side& side : sides) {
            p.setPen(Qt::NoPen);
            p.setBrush(edge);
            p.drawRect(side.line);
            p.setPen(arcPen);
            p.setBrush(Qt::NoBrush);
            // Qt takes arc angles in sixteenths of a degree, so 45 becomes 720.
            for (const Arc& a : {side.first, side.second}) p.drawArc(a.box, a.start * 16, a.span * 16);
        }

        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        p.setFont(font());
        // The style decides whether the letter after an "&" in the caption is underlined; in both
        // cases the "&" itself is not drawn.
        const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
        p.drawText(rect().adjusted(1, 1, -1, -1),
                   Qt::AlignCenter | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic), text());
    }

private:
    std::optional<QColor> face_;
};

}  // namespace

// The form must not be null here, unlike for images and labels. The button is a child of the
// form's widget, which owns it in Qt's way.
CommandButton::CommandButton(Form* form, const QString& caption)
    : Control(form), button_(new FaceButton(caption, form->widget())), caption_(caption) {
    // A click leaves the keyboard focus where it was, for example in a text box.
    button_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        // Looked up at each click, so onClick may be set or replaced at any time after
        // construction.
        if (onClick) onClick();
    });
    attach(button_);
}

void CommandButton::setCaption(const QString& c) {
    caption_ = c;
    button_->setText(c);
}

void CommandButton::setFont(const FontSpec& f) { button_->setFont(f.toFont()); }

// The cast relies on the constructor having made button_ a FaceButton.
void CommandButton::setBackColor(const QColor& c) { static_cast<FaceButton*>(button_)->setFace(c); }

void CommandButton::setEnabled(bool v) {
    enabled_ = v;
    button_->setEnabled(v);
}

// ---------------------------------------------------------------------------------------------

namespace {
class KeyLineEdit : public QLineEdit {
public:
    KeyLineEdit(QWidget* parent, TextBox& box) : QLineEdit(parent), box_(box) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Both Enter keys arrive as Key_Return. The event ends here, so the line edit does not
        // handle the key as well; without a handler it gets it as usual.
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

// The line edit only stores the reference to this box, which is still being built, and first uses
// it when a key arrives. The form must not be null.
TextBox::TextBox(Form* form) : Control(form), edit_(new KeyLineEdit(form->widget(), *this)) {
    edit_->setFrame(true);
    attach(edit_);
}

QString TextBox::text() const { return edit_->text(); }
void TextBox::setText(const QString& t) { edit_->setText(t); }
void TextBox::setMaxLength(int n) { edit_->setMaxLength(n); }
void TextBox::setFont(const FontSpec& f) { edit_->setFont(f.toFont()); }
void TextBox::setForeColor(const QColor& c) {
    // The whole palette is copied and one entry changed, so the other colours stay as they were.
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text, c);
    edit_->setPalette(pal);
}
void TextBox::setAlignment(Qt::Alignment a) { edit_->setAlignment(a); }
void TextBox::setFocus() { edit_->setFocus(); }

// ---------------------------------------------------------------------------------------------

Timer::Timer() {
    // Qt's default timers may be off by a few per cent; a precise one keeps to the millisecond as
    // far as the system can.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer) onTimer();
    });
}

Timer::~Timer() = default;

// An interval of 0 or less stops the ticking but leaves enabled_ alone, so a later positive
// interval starts it again without another setEnabled(true).
void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    // A running timer takes the new interval from the tick now running or from now on.
    if (enabled_ && interval_ > 0) timer_.start(interval_);
    else if (interval_ <= 0) timer_.stop();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // A QTimer with interval 0 would fire on every pass of the event loop, so an enabled timer
    // without a positive interval stays silent.
    if (on && interval_ > 0) timer_.start(interval_);
    else timer_.stop();
}

// ---------------------------------------------------------------------------------------------

void PopupMenu::choose(const QString& name) {
    // Runs the first enabled item of that name and stops there. A disabled item is passed over,
    // and a name that is not found does nothing.
    for (const Item& item : items_) {
        if (item.name == name && item.enabled) {
            if (item.action) item.action();
            return;
        }
    }
}

}  // namespace nb
