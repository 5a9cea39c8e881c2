// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QWidget>

#include "app/ui/Controls.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// A shape that counts how often its window paints it.
class CountedShape : public Shape {
public:
    using Shape::Shape;
    void paint(QPainter& painter) override {
        ++paints;
        Shape::paint(painter);
    }
    int paints = 0;
};

// Collects what the window is asked to paint.
class PaintedRegion : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

Picture square(int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 4; y < side - 4; ++y)
        for (int x = 4; x < side - 4; ++x) image.setPixelColor(x, y, colour);
    return Picture::fromImage(image);
}

void settle() {
    const QDeadlineTimer deadline(300);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A picture's new frame repaints the part of the window under that picture and nothing else: an
// empty frame around it is not painted again, while one the picture lies across is, and so is a
// filled shape under it.
TEST(Repaint, NewFrameRepaintsOnlyWhatLiesUnderThePicture) {
    struct Case {
        const char* name;
        bool filled;
        QRect shapePx;  // the shape around or under the picture, in pixels
        bool painted;
    };
    // The picture lies at 60, 60, 40 px square.
    const Case cases[] = {
        {"an empty frame around it", false, QRect(20, 20, 120, 120), false},
        {"an empty frame across it", false, QRect(80, 30, 100, 100), true},
        {"a filled shape under it", true, QRect(20, 20, 120, 120), true},
        {"a shape beside it", true, QRect(150, 20, 30, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealModalWindow window;
        Form& form = window.form;
        form.setSize(200 * kTwipsPerPixel, 200 * kTwipsPerPixel);
        CountedShape shape(&form);
        shape.setBorderWidth(3);
        if (c.filled) shape.setFillColor(Qt::yellow);
        shape.setBounds(c.shapePx.left() * kTwipsPerPixel, c.shapePx.top() * kTwipsPerPixel,
                        c.shapePx.width() * kTwipsPerPixel, c.shapePx.height() * kTwipsPerPixel);
        Image pet(&form);
        pet.move(60 * kTwipsPerPixel, 60 * kTwipsPerPixel);
        pet.setPicture(square(40, Qt::red));
        form.show();
        settle();

        PaintedRegion painted;
        form.widget()->installEventFilter(&painted);
        shape.paints = 0;
        pet.setPicture(square(40, Qt::blue));
        settle();
        EXPECT_FALSE(painted.region.isEmpty()) << "nothing was painted";
        EXPECT_TRUE(QRect(60, 60, 40, 40).contains(painted.region.boundingRect()))
            << "painted beyond the picture";
        EXPECT_EQ(shape.paints > 0, c.painted);
        form.hide();
    }
}

}  // namespace
}  // namespace nb::test
