#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/toolkit/Controls.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

// What a rectangle with a border of `width` pixels looks like when QPainter strokes its border
// line, drawn half inside and half outside the box inset by half the width, with mitred corners.
QImage strokedRectangle(QSize logical, double ratio, const QRect& r, int width, const QColor& border,
                        const QColor& fill) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    QPen pen(border, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const double inset = width / 2.0;
    p.drawRect(QRectF(r).adjusted(inset, inset, -inset, -inset));
    return image;
}

QImage paintedShape(Shape& shape, QSize logical, double ratio) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    shape.paint(p);
    return image;
}

TEST(Shape, AWideBorderLooksAsAStrokedOneAtEveryScale) {
    RealModalWindow window;
    Shape shape(&window.form);
    const QSize logical(64, 48);
    struct Look {
        QColor border, fill;
    };
    const Look looks[] = {
        {Qt::black, QColor()},
        {QColor(0, 0, 128), QColor(255, 255, 0)},
        {QColor(200, 0, 0, 120), QColor(0, 160, 0, 90)},
    };
    // Boxes in twips: the pet's frame and a meter's size, and one not a whole number of pixels.
    const QRect boxes[] = {QRect(150, 75, 750, 600), QRect(30, 45, 600, 180), QRect(17, 23, 401, 322)};
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (int width : {2, 3, 4, 7}) {
            for (const Look& look : looks) {
                for (const QRect& box : boxes) {
                    shape.setBounds(box.left(), box.top(), box.width(), box.height());
                    shape.setBorderWidth(width);
                    shape.setBorderColor(look.border);
                    shape.setFillColor(look.fill);
                    const QImage expected = strokedRectangle(logical, ratio, QRect(px(box.left()), px(box.top()), px(box.width()), px(box.height())), width,
                                                             look.border, look.fill);
                    ASSERT_EQ(paintedShape(shape, logical, ratio), expected)
                        << "ratio " << ratio << ", width " << width << ", border "
                        << look.border.name(QColor::HexArgb).toStdString() << ", box " << box.left() << ","
                        << box.top() << " " << box.width() << "x" << box.height();
                }
            }
        }
    }
}

}  // namespace
}  // namespace nb::test
