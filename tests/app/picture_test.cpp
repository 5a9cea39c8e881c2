#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/toolkit/Picture.h"

namespace nb::test {
namespace {

QImage render(const Picture& p, QSize size) {
    QImage out(size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    p.draw(painter, QRect(QPoint(0, 0), size));
    return out;
}

// A picture keeps only what lies inside its transparent margin, yet has its full size and
// draws exactly as the file is, at its size or stretched.
TEST(Picture, TransparentMarginIsDroppedButNothingShows) {
    QTemporaryDir dir;
    QImage image(20, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 7; y < 11; ++y)
        for (int x = 5; x < 9; ++x) image.setPixelColor(x, y, QColor(200, 10 * x, 10 * y));
    image.setPixelColor(17, 25, QColor(0, 0, 255, 128));
    ASSERT_TRUE(image.save(dir.path() + "/p.png"));

    Picture p;
    ASSERT_TRUE(Picture::load(dir.path() + "/p.png", &p));
    EXPECT_EQ(p.widthPx(), 20);
    EXPECT_EQ(p.heightPx(), 30);
    EXPECT_EQ(render(p, {20, 30}), image);
    EXPECT_EQ(p.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), image);

    const QImage twice = render(p, {40, 60});
    EXPECT_EQ(twice.pixelColor(10, 14), image.pixelColor(5, 7));
    EXPECT_EQ(twice.pixelColor(17, 21), image.pixelColor(8, 10));
    EXPECT_EQ(qAlpha(twice.pixel(20, 30)), 0);
}

}  // namespace
}  // namespace nb::test
