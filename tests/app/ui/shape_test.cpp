// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/ui/Controls.h"

namespace nb::test {
namespace {

// A device of the given logical size and pixel ratio, filled with a colour no shape uses.
QImage canvas(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x12, 0x34, 0x56));
    return image;
}

// A rectangle's look: its box stroked with a mitred black pen of the border's width, the pen
// lying inside the box, over its fill.
QImage strokedRectangle(QSize size, qreal ratio, QRect box, int border, QColor fill) {
    QImage image = canvas(size, ratio);
    QPainter p(&image);
    if (border > 0) {
        QPen pen(Qt::black, border);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const double inset = border / 2.0;
    p.drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    p.end();
    return image;
}

// A rectangle shape gives the very pixels of that stroke, at every pixel ratio a screen has:
// the meters and the pet's frame, filled or empty, with any border, wherever they lie.
TEST(Shape, RectangleHasThePixelsOfItsStrokedBox) {
    struct Case {
        const char* name;
        QRect box;  // pixels
        int border;
        QColor fill;
    };
    const Case cases[] = {
        {"a meter", QRect(247, 80, 25, 167), 2, QColor(0xC4, 0x7D, 0xF2)},
        {"a nearly empty meter", QRect(5, 7, 25, 7), 2, QColor(0xC0, 0xC0, 0xC0)},
        {"the pet's frame", QRect(5, 5, 181, 181), 3, QColor()},
        {"a thin border", QRect(3, 9, 40, 21), 1, QColor(Qt::yellow)},
        {"no border", QRect(1, 2, 13, 17), 0, QColor(Qt::red)},
        {"a translucent fill", QRect(4, 4, 30, 30), 2, QColor(0, 128, 0, 100)},
        {"as narrow as its border", QRect(6, 6, 4, 30), 2, QColor(Qt::blue)},
        {"narrower than its border", QRect(6, 6, 3, 30), 2, QColor(Qt::blue)},
    };
    const QSize size(300, 260);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            Shape shape;
            shape.setBounds(c.box.left() * kTwipsPerPixel, c.box.top() * kTwipsPerPixel,
                            c.box.width() * kTwipsPerPixel, c.box.height() * kTwipsPerPixel);
            shape.setBorderWidth(c.border);
            if (c.fill.isValid()) shape.setFillColor(c.fill);
            QImage drawn = canvas(size, ratio);
            QPainter p(&drawn);
            shape.paint(p);
            p.end();
            const QImage expected = strokedRectangle(size, ratio, c.box, c.border, c.fill);
            ASSERT_EQ(drawn.size(), expected.size());
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differing += drawn.pixel(x, y) != expected.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

}  // namespace
}  // namespace nb::test
