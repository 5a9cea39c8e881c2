#pragma once
// The controls that windows are made of. Every control keeps its own properties (positions and
// sizes in twips, captions, tags, pictures); a setter mirrors the value onto the toolkit widget,
// and a getter never reads the widget back. A control made without a window is a hidden holder:
// it keeps its properties and has no widget at all.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Form.h"
#include "Picture.h"

class QWidget;
class QPainter;
class QLineEdit;
class QPushButton;
class QCheckBox;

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
    std::function<void()> dblClick;
    std::function<void(int button, int x, int y)> mouseDown;
    std::function<void(int button, int x, int y)> mouseUp;
    std::function<void(int button, int x, int y)> mouseMove;
};

// A picture control. Without stretch it takes its picture's size.
class Image : public Control {
public:
    explicit Image(Form* form = nullptr, bool stretch = false);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setEnabled(bool v) override;
    // A button draws its picture faded while disabled; the picture it holds stays the same.
    void setDimWhenDisabled(bool dim);
    bool drawnDimmed() const { return dimWhenDisabled_ && !enabled_; }
    MouseEvents on;

private:
    Picture picture_;
    bool stretch_;
    bool dimWhenDisabled_ = false;
};

struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont toFont() const;
};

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

// Shapes and lines are drawn by their window beneath the other controls.
class GraphicControl : public Control {
public:
    ~GraphicControl() override;
    QRect pixelBounds() const;
    virtual void paint(QPainter& painter) = 0;
    void setBounds(int l, int t, int w, int h) override;
    void setVisible(bool v) override;

protected:
    explicit GraphicControl(Form* form);
    void repaint();
    virtual QRect twipsBounds() const {
        return QRect(boundedTwips(left_), boundedTwips(top_), boundedTwips(width_), boundedTwips(height_));
    }
};

class Shape : public GraphicControl {
public:
    enum Kind { Rectangle, Oval };
    explicit Shape(Form* form = nullptr, Kind kind = Rectangle);
    void setFillColor(const QColor& c);
    const QColor& fillColor() const { return fill_; }
    void setBorderWidth(int pixels);  // 0: no border line
    void setBorderColor(const QColor& c);
    void paint(QPainter& painter) override;

private:
    Kind kind_;
    QColor fill_;  // invalid: no fill
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
};

class Line : public GraphicControl {
public:
    explicit Line(Form* form = nullptr);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setColor(const QColor& c);
    const QColor& color() const { return color_; }
    void setLineWidth(int pixels);
    void paint(QPainter& painter) override;

protected:
    QRect twipsBounds() const override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::black;
    int lineWidth_ = 1;
};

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
    QLineEdit* lineEdit() const { return edit_; }

private:
    QLineEdit* edit_;
};

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    // Enabling a stopped timer starts its count; enabling a running one leaves its count alone,
    // so only disabling and enabling again restarts it.
    void setEnabled(bool on);
    // Milliseconds until the next tick, or -1 while the timer is not counting.
    int remainingTime() const { return timer_.remainingTime(); }
    const QString& tag() const { return tag_; }
    void setTag(const QString& t) { tag_ = t; }
    std::function<void()> onTimer;

private:
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    QString tag_;
};

// Controls of one name told apart by an index that starts where the window's table says.
template <typename T>
class ControlArray {
public:
    // Hidden holders, without a window.
    ControlArray(int first, int last) : first_(first) {
        for (int i = first; i <= last; ++i) items_.push_back(std::make_unique<T>());
    }
    template <typename Make>
    ControlArray(int first, int last, Make make) : first_(first) {
        for (int i = first; i <= last; ++i) items_.push_back(make(i));
    }
    T& operator()(int i) { return *items_.at(static_cast<size_t>(i - first_)); }
    const T& operator()(int i) const { return *items_.at(static_cast<size_t>(i - first_)); }
    int first() const { return first_; }
    int last() const { return first_ + static_cast<int>(items_.size()) - 1; }
    bool has(int i) const { return i >= first() && i <= last(); }

private:
    int first_;
    std::vector<std::unique_ptr<T>> items_;
};

// A menu that is never shown as a bar, only popped up.
class PopupMenu {
public:
    struct Item {
        QString name;
        QString caption;
        std::function<void()> action;
        bool enabled = true;
    };
    explicit PopupMenu(const QString& caption) : caption_(caption) {}
    void add(const QString& name, const QString& caption, std::function<void()> action) {
        items_.push_back({name, caption, std::move(action)});
    }
    const QString& caption() const { return caption_; }
    const std::vector<Item>& items() const { return items_; }
    // Runs an item's action by its name, as choosing it does.
    void choose(const QString& name);

private:
    QString caption_;
    std::vector<Item> items_;
};

QColor rgb(unsigned hexRRGGBB);

}  // namespace nb
