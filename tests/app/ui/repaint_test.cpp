// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QWidget>
#include <algorithm>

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

// A meter that rises or falls repaints a strip about its moving edge, not its whole height, and
// that strip holds every pixel that changed, the meter beneath it and any borders included.
TEST(Repaint, MeterRepaintsOnlyAboutItsMovingEdge) {
    struct Case {
        const char* name;
        int fromPx, toPx;  // the meter's height
        int border;
    };
    const Case cases[] = {
        {"falling", 150, 148, 2},        {"rising", 100, 110, 2},    {"falling far", 150, 20, 2},
        {"a thick border", 120, 117, 4}, {"no border", 120, 117, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealModalWindow window;
        Form& form = window.form;
        form.setSize(120 * kTwipsPerPixel, 220 * kTwipsPerPixel);
        Shape back(&form), bar(&form);
        back.setBounds(40 * kTwipsPerPixel, 20 * kTwipsPerPixel, 25 * kTwipsPerPixel, 167 * kTwipsPerPixel);
        back.setBorderWidth(2);
        back.setFillColor(QColor(0xC0, 0xC0, 0xC0));
        bar.setBounds(40 * kTwipsPerPixel, 20 * kTwipsPerPixel, 25 * kTwipsPerPixel,
                      c.fromPx * kTwipsPerPixel);
        bar.setBorderWidth(c.border);
        bar.setFillColor(QColor(0xC4, 0x7D, 0xF2));
        form.show();
        settle();
        const QImage before = form.widget()->grab().toImage();

        PaintedRegion painted;
        form.widget()->installEventFilter(&painted);
        bar.setHeight(c.toPx * kTwipsPerPixel);
        settle();
        form.widget()->removeEventFilter(&painted);
        const QImage after = form.widget()->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        QRegion changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) changed += QRect(x, y, 1, 1);
        EXPECT_FALSE(changed.isEmpty()) << "the meter did not change";
        EXPECT_TRUE(changed.subtracted(painted.region).isEmpty()) << "a changed pixel was not repainted";
        const int lo = 20 + std::min(c.fromPx, c.toPx), hi = 20 + std::max(c.fromPx, c.toPx);
        EXPECT_TRUE(QRect(0, lo - c.border - 4, 120, hi - lo + 2 * c.border + 9)
                        .contains(painted.region.boundingRect()))
            << "painted beyond the moving edge";
        form.hide();
    }
}

}  // namespace
}  // namespace nb::test
