// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program's windows tell assistive technology (screen readers, through the desktop's
// accessibility bus): each window with its controls, every control by its accessible name, the
// picture buttons as buttons a reader can press, and the values that meters, the age and the
// spin bars hold. The toolkit's own widgets and the shapes it draws get interfaces of their own;
// standard Qt widgets keep Qt's, under the names the program gives them.
class QWidget;
class QAccessibleInterface;

namespace nb {

class Control;
class GraphicControl;

// Makes assistive technology ask the program about its widgets; every window does it once.
void installAccessibility();

// The control a widget was made for, while both live.
void noteControlWidget(QWidget* widget, Control* control);
Control* controlOf(const QWidget* widget);
// A control going away takes its widget's entry and its interface with it.
void forgetControl(Control& control);

// Whether the program's own interfaces speak for the control's widget (rather than Qt's, which
// take the name given to the widget).
bool hasOwnAccessible(const Control& control);

// The interface of a shape or line that has an accessible name; made at the first question.
QAccessibleInterface* accessibleGraphic(GraphicControl& graphic);

// Tell assistive technology, when one listens, what has changed.
void accessibleNameChanged(Control& control);
void accessibleValueChanged(Control& control);
void accessibleEnabledChanged(Control& control);

}  // namespace nb
