#include "app/toolkit/Picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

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

// Every kind of picture a character brings draws exactly as its file, at its size and at twice
// its size, whatever was drawn before it: ragged rows with holes and an empty row between
// them, a picture without transparency, a picture with nothing visible.
TEST(Picture, DrawsEveryShapeExactlyAfterAnyOther) {
    QTemporaryDir dir;
    QImage ragged(24, 18, QImage::Format_ARGB32);
    ragged.fill(Qt::transparent);
    for (int y = 2; y < 16; ++y) {
        if (y == 9) continue;
        for (int x = 12 - y / 2; x < 13 + y; x += (y % 3 == 0 ? 2 : 1))
            if (x < 24) ragged.setPixelColor(x, y, QColor(20 * (y % 12), 9 * x, 255 - 10 * y, 60 + 10 * y));
    }
    QImage opaque(31, 27, QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x) opaque.setPixelColor(x, y, QColor(8 * x, 9 * y, 128));
    QImage empty(9, 7, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);

    // What the toolkit's own pixmap of the file draws.
    auto drawnBy = [](const QImage& source, QSize size) {
        QImage out(size, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.drawPixmap(QRect(QPoint(0, 0), size), QPixmap::fromImage(source));
        return out;
    };
    const QImage* order[] = {&opaque, &ragged, &empty, &ragged, &opaque, &empty};
    for (const QImage* source : order) {
        SCOPED_TRACE(source->width());
        ASSERT_TRUE(source->save(dir.path() + "/p.png"));
        Picture p;
        ASSERT_TRUE(Picture::load(dir.path() + "/p.png", &p));
        EXPECT_EQ(p.widthPx(), source->width());
        EXPECT_EQ(render(p, source->size()), drawnBy(*source, source->size()));
        EXPECT_EQ(render(p, source->size() * 2), drawnBy(*source, source->size() * 2));
        EXPECT_EQ(p.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  QPixmap::fromImage(*source).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace nb::test
