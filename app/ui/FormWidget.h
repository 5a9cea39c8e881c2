// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QWidget>

namespace nb {

class Form;

class FormWidget : public QWidget {
    Q_OBJECT
public:
    FormWidget(Form& form, QWidget* parent, Qt::WindowFlags flags);
    Form& form() const { return form_; }
    // Gives a hidden window's native window back to the display; showing it makes a new one.
    void releaseNativeWindow();
    // Makes the native window ahead of the first show, so that what the desktop is told about it
    // (the window it is transient for) is there when it maps. Unlike asking for its id, this
    // leaves the controls of its owner without native windows of their own.
    void makeNativeWindow();

signals:
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Form& form_;
    bool pressedInside_ = false;
};

}  // namespace nb
