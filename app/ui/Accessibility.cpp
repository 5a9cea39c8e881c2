// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "Controls.h"
#include "FolderLists.h"
#include "Form.h"
#include "FormWidget.h"
#include "ScrollBar.h"

namespace nb {

namespace {

// Filled by noteControlWidget, read by controlOf and emptied by forgetControl. The map owns
// neither widgets nor controls, so an entry has to go before its control does, or controlOf would
// hand out a dangling pointer.
QHash<const QWidget*, Control*>& controlWidgets() {
    static QHash<const QWidget*, Control*> widgets;
    return widgets;
}

// Keyed by the control, which a base destructor still knows as such.
QHash<const Control*, QAccessible::Id>& graphicIds() {
    // Holds ids, not interface pointers: Qt owns the registered interfaces, and an id it no longer
    // knows looks up as null instead of dangling.
    static QHash<const Control*, QAccessible::Id> ids;
    return ids;
}

// The text that a control shows of itself besides its name, if it is another.
QString descriptionOf(const Control& control) {
    // With the name "Feed" and the tool tip "Feed" the result is empty, so a reader does not speak
    // the same words twice.
    return control.toolTip() == control.accessibleName() ? QString() : control.toolTip();
}

// One of a value's numbers, by member (spelled through a name, as clang-format 14 and 19 space
// `double AccessibleValue::*part` differently).
using ValuePart = double AccessibleValue::*;

// The member pointer lets one function serve current, minimum and maximum. A missing control or a
// control without a value gives an invalid QVariant, not a zero that a reader would take for a
// real number.
QVariant valuePart(const Control* control, ValuePart part) {
    if (!control) return {};
    const std::optional<AccessibleValue> v = control->accessibleValue();
    return v ? QVariant((*v).*part) : QVariant();
}

// A picture or a label: a picture that reacts to a click is a button a reader can press, a
// label that does is a link; the others are pictures and text to read.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    // The control is looked up at each call and never stored, so once forgetControl has run this
    // interface reports itself invalid even if the widget still exists.
    bool isValid() const override { return QAccessibleWidget::isValid() && control(); }

    // Decided from the click handler at the moment of asking, so a handler set or removed later
    // changes the role without a new interface. Client is what remains when the control is gone.
    QAccessible::Role role() const override {
        const Control* c = control();
        if (auto* image = dynamic_cast<const Image*>(c))
            return image->on.click ? QAccessible::Button : QAccessible::Graphic;
        if (auto* label = dynamic_cast<const Label*>(c))
            return label->on.click ? QAccessible::Link : QAccessible::StaticText;
        return QAccessible::Client;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Picture buttons stay enabled widgets that pass the mouse on while they are disabled.
        if (const Control* c = control(); c && !c->enabled()) {
            s.disabled = true;
            s.focusable = false;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        const Control* c = control();
        if (!c) return {};
        switch (t) {
            case QAccessible::Name: return c->accessibleName();
            case QAccessible::Description: return descriptionOf(*c);
            case QAccessible::Value: {
                const std::optional<AccessibleValue> v = c->accessibleValue();
                return v ? v->text : QString();
            }
            default: return QAccessibleWidget::text(t);
        }
    }

    // The value interface is offered only while the control has a value. The cast has to come
    // before the conversion to void*: this is the second base class, at another address than the
    // object itself, and Qt casts the pointer straight back to it.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            const Control* c = control();
            return c && c->accessibleValue() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // Offers a press exactly when click() finds a handler, so the action list agrees with the
    // role.
    QStringList actionNames() const override { return click() ? QStringList{pressAction()} : QStringList(); }
    void doAction(const QString& name) override {
        const Control* c = control();
        if (name != pressAction() || !click() || !c || !c->enabled()) return;
        // A click may open a modal window; the reader gets its answer first, as from a button's
        // own press.
        QTimer::singleShot(0, widget(), [w = widget()] {
            // Looked up and checked afresh because the control may have been forgotten, disabled
            // or stripped of its handler since the request. The widget is also the timer's context
            // object, so if it is destroyed first this never runs.
            auto* c = controlOf(w);
            if (!c || !c->enabled()) return;
            if (auto* image = dynamic_cast<Image*>(c); image && image->on.click)
                image->on.click();
            else if (auto* label = dynamic_cast<Label*>(c); label && label->on.click)
                label->on.click();
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return valuePart(control(), &AccessibleValue::current); }
    // The value of a picture or label is only for reading, so a request to change it is ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return valuePart(control(), &AccessibleValue::maximum); }
    QVariant minimumValue() const override { return valuePart(control(), &AccessibleValue::minimum); }
    QVariant minimumStepSize() const override { return 1; }

private:
    Control* control() const { return controlOf(widget()); }
    bool click() const {
        const Control* c = control();
        if (auto* image = dynamic_cast<const Image*>(c)) return bool(image->on.click);
        if (auto* label = dynamic_cast<const Label*>(c)) return bool(label->on.click);
        return false;
    }
};

// The scroll bars work as spin buttons, and say so, with the value the program reads (the
// widget itself counts backwards where the larger number is at the top).
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

    // bar() is null both for a forgotten widget and for a control that is no ScrollBar; the other
    // methods check it for the same reason.
    bool isValid() const override { return QAccessibleWidget::isValid() && bar(); }

    QString text(QAccessible::Text t) const override {
        const ScrollBar* b = bar();
        if (!b) return {};
        switch (t) {
            case QAccessible::Name: return b->accessibleName();
            case QAccessible::Description: return descriptionOf(*b);
            // Taken from the control, not the widget: with Min 10 and Max 0 the sign is -1, so a
            // widget standing at -3 means the value 3.
            case QAccessible::Value: return QString::number(b->value());
            default: return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Offered without a condition, unlike for pictures and labels, since a scroll bar has a
        // number at all times.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    // Steps the program's number by 1, whatever the bar's small change is. ScrollBar::setValue
    // clamps: in a range of 0 to 10, an increase at 10 asks for 11, gets 10 again and returns
    // without calling onChange.
    void doAction(const QString& name) override {
        ScrollBar* b = bar();
        if (!b || !b->enabled()) return;
        if (name == increaseAction())
            b->setValue(b->value() + 1);
        else if (name == decreaseAction())
            b->setValue(b->value() - 1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return bar() ? QVariant(bar()->value()) : QVariant(); }
    // Goes through ScrollBar::setValue, so the number is clamped, the widget follows and onChange
    // runs just as when the user moves the bar.
    void setCurrentValue(const QVariant& value) override {
        if (ScrollBar* b = bar(); b && b->enabled()) b->setValue(value.toInt());
    }
    // Min may be the larger number, but a reader expects ordered limits: Min 10 and Max 0 are
    // reported as maximum 10 and minimum 0.
    QVariant maximumValue() const override {
        return bar() ? QVariant(std::max(bar()->min(), bar()->max())) : QVariant();
    }
    QVariant minimumValue() const override {
        return bar() ? QVariant(std::min(bar()->min(), bar()->max())) : QVariant();
    }
    // Has to agree with doAction, which moves by 1.
    QVariant minimumStepSize() const override { return 1; }

private:
    ScrollBar* bar() const { return dynamic_cast<ScrollBar*>(controlOf(widget())); }
};

// The drive list: a drop-down called by what it is for, with the volume it shows as its value.
// (Qt's own drop-down is called by the line it shows, for screen readers that take the name from
// a label beside it; the chooser has no such label.)
class DriveAccessible : public QAccessibleWidget {
public:
    explicit DriveAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && controlOf(widget()); }

    QString text(QAccessible::Text t) const override {
        const Control* c = controlOf(widget());
        if (!c) return {};
        switch (t) {
            case QAccessible::Name: return c->accessibleName();
            case QAccessible::Value: return combo()->currentText();
            default: return QAccessibleWidget::text(t);
        }
    }

    // The list of volumes that drops down.
    int childCount() const override { return combo()->view() ? 1 : 0; }
    // The list is the one child reported, at index 0. childCount, child and indexOfChild have to
    // agree on this, or a reader walking the tree loses its place.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view())
                                             : nullptr;
    }
    // Compares the objects behind the interfaces, so it does not matter which interface pointer
    // the caller holds for the view.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction()) combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast is unchecked: it relies on factory making this class only for a DriveListBox, and
    // on that control's widget being a QComboBox.
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A shape or line that the window draws itself, such as a meter: it has no widget of its own.
class GraphicAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    // Keeps a reference, so this interface must not outlive the control; forgetControl deletes it
    // by its id.
    explicit GraphicAccessible(GraphicControl& graphic) : graphic_(graphic) {}

    // window, parent, rect and state all reach through the form, so they may be called only while
    // this is true.
    bool isValid() const override { return graphic_.form() != nullptr; }
    // There is no QObject for Qt to find this interface by, which is why accessibleGraphic
    // registers it by id. The null also tells FormAccessible::indexOfChild that a child is a drawn
    // shape.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return graphic_.form()->widget()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The way up the tree; FormAccessible::child is the way down to the same interface.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(graphic_.form()->widget());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return graphic_.accessibleName();
            case QAccessible::Description: return descriptionOf(graphic_);
            case QAccessible::Value: {
                const std::optional<AccessibleValue> v = graphic_.accessibleValue();
                return v ? v->text : QString();
            }
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The box is measured from the form widget's corner. Only its corner is mapped to the screen,
    // giving the global coordinates that FormAccessible::childAt compares with.
    QRect rect() const override {
        const QRect box(px(graphic_.left()), px(graphic_.top()), px(graphic_.width()), px(graphic_.height()));
        return QRect(graphic_.form()->widget()->mapToGlobal(box.topLeft()), box.size());
    }
    // Uses the same test as interface_cast, so whatever is announced as a progress bar also has
    // numbers to read.
    QAccessible::Role role() const override {
        return graphic_.accessibleValue() ? QAccessible::ProgressBar : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // A shape on a hidden form counts as invisible even if its own flag says visible; childAt
        // skips it then.
        s.invisible = !graphic_.visible() || !graphic_.form()->visible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface && graphic_.accessibleValue())
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }
    QVariant currentValue() const override { return valuePart(&graphic_, &AccessibleValue::current); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return valuePart(&graphic_, &AccessibleValue::maximum); }
    QVariant minimumValue() const override { return valuePart(&graphic_, &AccessibleValue::minimum); }
    QVariant minimumStepSize() const override { return 1; }

private:
    GraphicControl& graphic_;
};

// A window: its widgets, then the shapes it draws that have a name.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(FormWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Widgets take the first indexes and named shapes follow: with 3 widgets and 2 named shapes
    // the count is 5, the widgets are 0 to 2 and the shapes 3 and 4. child and indexOfChild use
    // the same numbering.
    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(namedGraphics().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<GraphicControl*> graphics = namedGraphics();
        // With 3 widgets, index 4 gives k = 1, the second named shape. An index past the last
        // shape gives null.
        const size_t k = static_cast<size_t>(index - widgets);
        return k < graphics.size() ? accessibleGraphic(*graphics[k]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object()) return QAccessibleWidget::indexOfChild(child);
        const std::vector<GraphicControl*> graphics = namedGraphics();
        for (size_t k = 0; k < graphics.size(); ++k) {
            // Comparing pointers works because accessibleGraphic returns the same interface for a
            // shape as long as it stays registered.
            if (accessibleGraphic(*graphics[k]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(k);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Widgets come first because they lie on top of what the form paints. Among overlapping
        // shapes the first in the form's order wins.
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        for (GraphicControl* g : namedGraphics()) {
            QAccessibleInterface* i = accessibleGraphic(*g);
            if (!i->state().invisible && i->rect().contains(x, y)) return i;
        }
        return nullptr;
    }

private:
    // Built anew at each call, so a shape that gains or loses its name enters or leaves the tree
    // and shifts the indexes after it. Shapes without a name stay hidden from readers.
    std::vector<GraphicControl*> namedGraphics() const {
        std::vector<GraphicControl*> named;
        for (GraphicControl* g : static_cast<FormWidget*>(widget())->form().graphics()) {
            if (g->hasAccessibleName()) named.push_back(g);
        }
        return named;
    }
};

// Qt calls this when it needs an interface for an object and takes ownership of the one returned;
// null leaves the object to Qt's other factories. A control's widget must have been through
// noteControlWidget by then, or it is not recognised here.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* formWidget = qobject_cast<FormWidget*>(widget)) {
        // Every kind of form except the main one is presented as a dialog.
        const bool main = formWidget->form().kind() == FormKind::Main;
        return new FormAccessible(formWidget, main ? QAccessible::Window : QAccessible::Dialog);
    }
    Control* control = controlOf(widget);
    if (!control) return nullptr;
    if (dynamic_cast<Image*>(control) || dynamic_cast<Label*>(control)) return new ControlAccessible(widget);
    if (dynamic_cast<ScrollBar*>(control)) return new SpinAccessible(widget);
    if (dynamic_cast<DriveListBox*>(control)) return new DriveAccessible(widget);
    return nullptr;
}

}  // namespace

// The types listed here must stay the same as those factory makes an interface for.
bool hasOwnAccessible(const Control& control) {
    return dynamic_cast<const Image*>(&control) || dynamic_cast<const Label*>(&control) ||
           dynamic_cast<const ScrollBar*>(&control) || dynamic_cast<const DriveListBox*>(&control);
}

void installAccessibility() {
    // The initializer of a local static runs once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void noteControlWidget(QWidget* widget, Control* control) {
    if (widget) controlWidgets().insert(widget, control);
}

Control* controlOf(const QWidget* widget) {
    // value() gives null for an unknown widget and, unlike operator[], adds no entry for it.
    return widget ? controlWidgets().value(widget) : nullptr;
}

void forgetControl(Control& control) {
    // Needs the control's widget pointer to be still set, or the entry would stay behind.
    if (control.widget()) controlWidgets().remove(control.widget());
    // take() removes the id and gives 0 if the shape never had an interface. Deleting matters
    // because a GraphicAccessible refers to the control.
    if (const QAccessible::Id id = graphicIds().take(&control)) QAccessible::deleteAccessibleInterface(id);
}

// Makes the interface on first demand and finds it by id afterwards. If Qt no longer knows the id,
// a new interface is made and its id replaces the old one.
QAccessibleInterface* accessibleGraphic(GraphicControl& graphic) {
    const QAccessible::Id id = graphicIds().value(&graphic);
    if (QAccessibleInterface* known = id ? QAccessible::accessibleInterface(id) : nullptr) return known;
    auto* made = new GraphicAccessible(graphic);
    // Registering hands ownership to Qt, so the pointer returned below must not be deleted by the
    // caller.
    graphicIds().insert(&graphic, QAccessible::registerAccessibleInterface(made));
    return made;
}

void accessibleNameChanged(Control& control) {
    // Without this check a program that no reader is watching would build interfaces and events
    // for nothing.
    if (!QAccessible::isActive()) return;
    if (auto* graphic = dynamic_cast<GraphicControl*>(&control)) {
        // An unnamed shape is not among its form's children, so an event would point at something
        // a reader cannot reach.
        if (!graphic->form() || !graphic->hasAccessibleName()) return;
        QAccessibleEvent event(accessibleGraphic(*graphic), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else if (control.widget()) {
        QAccessibleEvent event(control.widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void accessibleValueChanged(Control& control) {
    if (!QAccessible::isActive()) return;
    // The value is read back from the control, so the caller must have stored the new one already.
    // A control without a value sends nothing.
    const std::optional<AccessibleValue> value = control.accessibleValue();
    if (!value) return;
    if (auto* graphic = dynamic_cast<GraphicControl*>(&control)) {
        if (!graphic->form() || !graphic->hasAccessibleName()) return;
        QAccessibleValueChangeEvent event(accessibleGraphic(*graphic), value->current);
        QAccessible::updateAccessibility(&event);
    } else if (control.widget()) {
        QAccessibleValueChangeEvent event(control.widget(), value->current);
        QAccessible::updateAccessibility(&event);
    }
}

void accessibleEnabledChanged(Control& control) {
    // Shapes without a widget send no event here.
    if (!QAccessible::isActive() || !control.widget()) return;
    QAccessible::State changed;
    // The event carries which flags changed, not their new values, so disabled is set both when a
    // control is enabled and when it is disabled. The reader then asks state() for the present
    // one.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(control.widget(), changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace nb
