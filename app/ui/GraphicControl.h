// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What shapes and lines share: their window paints them beneath its other controls.
#include <QRect>
#include <QRegion>

#include "Control.h"

class QPainter;

namespace nb {

// Shapes and lines are drawn by their window beneath the other controls.
class GraphicControl : public Control {
public:
    ~GraphicControl() override;
    QRect pixelBounds() const;
    virtual void paint(QPainter& painter) = 0;
    // Whether painting it could change any pixel of the region, in the window's pixels.
    virtual bool paintsIn(const QRegion& region) const;
    void setBounds(int l, int t, int w, int h) override;
    void setVisible(bool v) override;

protected:
    explicit GraphicControl(Form* form);
    void repaint();
    // Repaints what a change of bounds from `before` (twips) may change: all it covered before
    // and all it covers now.
    virtual void repaintMoved(const QRect& before);
    // Its box in the window's pixels, and that box with the margin every repaint takes.
    QRect pixelBox(const QRect& twips) const;
    static QRect withMargin(const QRect& pixels);
    virtual QRect twipsBounds() const {
        return QRect(boundedTwips(left_), boundedTwips(top_), boundedTwips(width_), boundedTwips(height_));
    }
};

}  // namespace nb
