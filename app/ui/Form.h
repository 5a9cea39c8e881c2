// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window of the program. It keeps its size and position in twips, is created once and then
// only shown and hidden, and turns toolkit events into the handler methods that its subclass
// overrides (Form_Load, Form_KeyDown, ...).
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/services/Services.h"

class QWidget;
class QPainter;
class QScreen;

namespace nb {

class FormWidget;
class GraphicControl;

constexpr int kTwipsPerPixel = 15;
// Twips to pixels, rounded; far-off values (a saved pet may bring any number) stay in range.
inline int px(int twips) {
    const long long t = twips;
    const long long p = t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15);
    return static_cast<int>(p > 1000000 ? 1000000 : p < -1000000 ? -1000000 : p);
}

// A coordinate in twips held where a rectangle's edges and sizes cannot overflow.
inline int boundedTwips(int twips) {
    constexpr int kFar = 1 << 27;
    return twips > kFar ? kFar : twips < -kFar ? -kFar : twips;
}

enum class FormKind { Main, Dialog };

class Form {
public:
    Form(Services& services, Form* owner, FormKind kind = FormKind::Dialog);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Services& services() { return services_; }
    QWidget* widget();
    Form* owner() const { return owner_; }
    // The window this one was last shown over, which it stays in front of and is centred on:
    // the modal window in front when it was shown, its owner otherwise.
    QWidget* shownOver() const;
    FormKind kind() const { return kind_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int widthTwips, int heightTwips);
    void setWidth(int w) { setSize(w, height_); }
    void setHeight(int h) { setSize(width_, h); }
    void move(int leftTwips, int topTwips);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The title the desktop (taskbar, window lists, accessibility tools) knows a window by while
    // its caption is empty; the program's name when none is given.
    void setWindowName(const QString& name);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    // Draws a fixed single border just inside the window's edge.
    void setBorder(bool on);

    // The screen the window is on; while it is hidden, the one it will show on (its owner's).
    QScreen* screen() const;

    bool visible() const { return visible_; }
    void show();       // modeless
    void showModal();  // returns once the window has been hidden
    void hide();
    void setTopmost();  // keep above all other windows; position and size stay
    void minimize();
    bool minimized() const;
    // Brings the window back to the user: restored if minimised, raised, and given the keyboard
    // (where the window manager lets a program take it).
    void bringBack();
    bool hasBeenShown() const { return shownOnce_; }

    // Event handlers; the toolkit calls them, tests may too.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual bool Form_QueryUnload() { return false; }  // true cancels the close
    // key: a Qt::Key; the key left of 1 comes as Qt::Key_QuoteLeft on every layout.
    virtual void Form_KeyDown(int key) { (void)key; }
    virtual void Form_MouseMove(int button, int x, int y) { (void)button, (void)x, (void)y; }
    virtual void Form_Click() {}

    // Shapes and lines are drawn by the window itself, beneath its other controls.
    void addGraphic(GraphicControl* graphic);
    void removeGraphic(GraphicControl* graphic);
    const std::vector<GraphicControl*>& graphics() const { return graphics_; }
    void repaintTwips(const QRect& twipsRect);
    void paintGraphics(QPainter& painter, const QRegion& pixels);

    // For the toolkit: the widget's own state changes that happen outside our setters.
    void noteRestored();

private:
    // Takes the window in front as the one to show over, and tells the desktop.
    void showOver(QWidget* over);
    void center();
    // Moves the window's top left corner there (a dialog no further than keeps it on its screen).
    void placeAt(QPoint at);
    // Shows the widget and gives the keyboard to where it went at the first showing.
    void appear(bool wasVisible);

    Services& services_;
    Form* owner_;
    FormKind kind_;
    std::unique_ptr<FormWidget> widget_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    QString caption_;
    QString windowName_;
    QColor backColor_ = Qt::white;
    bool visible_ = false;
    bool shownOnce_ = false;
    bool border_ = true;
    // The control that had the keyboard at the first showing; null for the window itself.
    QPointer<QWidget> keyboard_;
    QPointer<QWidget> over_;
    std::vector<GraphicControl*> graphics_;
    friend class FormWidget;
};

// The window a new window of the program is shown over: the modal window in front (a dialog,
// a game, a message box), or else the given one.
QWidget* windowInFront(QWidget* otherwise);

// The program's mouse button numbers: 1 left, 2 right, 4 middle, or-ed together.
int buttonState(int qtButtons);

}  // namespace nb
