// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/media/Picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <cmath>

#include "app/media/BuiltinArt.h"

namespace nb::test {
namespace {

// Draws a picture into a box of the given logical size on a device of the given pixel ratio and
// returns the device's pixels.
QImage render(const Picture& p, QSize size, qreal ratio = 1) {
    QImage out((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    p.draw(painter, QRect(QPoint(0, 0), size));
    painter.end();
    out.setDevicePixelRatio(1);
    return out;
}

// How far two images of one size differ, on average per channel (alpha included).
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

// Sum of squared steps between neighbouring pixels: a sharp edge is one big step, the same edge
// blurred by upscaling is two small ones, so sharper pixels score higher.
double edgeEnergy(const QImage& image) {
    double sum = 0;
    auto luma = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qAlpha(p) * (0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p)) / 255.0 + 0.5 * qAlpha(p);
    };
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x) {
            const double here = luma(x, y);
            sum += std::pow(luma(x + 1, y) - here, 2) + std::pow(luma(x, y + 1) - here, 2);
        }
    return sum;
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
// them, a picture without transparency, a picture with nothing visible; and so does one kept
// like another picture, whatever that one is.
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
    // Frame-sized pictures: a round, smoothly shaded creature on a transparent canvas, and
    // its mirror image, and opaque noise that does not compress.
    QImage creature(120, 100, QImage::Format_ARGB32);
    creature.fill(Qt::transparent);
    for (int y = 0; y < creature.height(); ++y)
        for (int x = 0; x < creature.width(); ++x) {
            const double dx = (x - 60) / 50.0, dy = (y - 55) / 40.0;
            if (dx * dx + dy * dy < 1)
                creature.setPixelColor(x, y,
                                       QColor(150 + x / 10 * 5, 90 + y / 10 * 10, 40, y < 20 ? 120 : 255));
        }
    const QImage twin = creature.transformed(QTransform::fromScale(-1, -1)).rgbSwapped();
    // The twin a moment later: a few pixels changed.
    QImage blink = twin;
    for (int x = 40; x < 80; ++x) blink.setPixelColor(x, 50, QColor(10, 20, 30));
    // A smaller one, laid out in a buffer grown wider by the others, with empty rows across it.
    QImage small = creature.scaled(90, 70).convertToFormat(QImage::Format_ARGB32);
    for (int y = 30; y < 34; ++y)
        for (int x = 0; x < small.width(); ++x) small.setPixel(x, y, 0);
    QImage noise(64, 64, QImage::Format_ARGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed | 0xff000000u);
        }

    // What the toolkit's own pixmap of the file draws.
    auto drawnBy = [](const QImage& source, QSize size) {
        QImage out(size, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.drawPixmap(QRect(QPoint(0, 0), size), QPixmap::fromImage(source));
        return out;
    };
    const QImage* sources[] = {&opaque, &ragged, &empty, &creature, &noise,  &twin, &small,
                               &twin,   &small,  &noise, &creature, &opaque, &blink};
    // The last six are kept like another picture: the creature, whose picture then goes, a
    // small one kept as it is, one with nothing visible, the creature's twin.
    const int like[] = {-1, -1, -1, -1, -1, -1, -1, 3, 3, 3, 1, 2, 5};
    std::vector<Picture> loaded;
    for (size_t i = 0; i < std::size(sources); ++i) {
        ASSERT_TRUE(sources[i]->save(dir.path() + "/p.png"));
        QImage read;
        ASSERT_TRUE(Picture::readImage(dir.path() + "/p.png", &read));
        loaded.push_back(Picture::fromImage(read, like[i] < 0 ? Picture() : loaded[size_t(like[i])]));
    }
    loaded[3] = Picture();
    ASSERT_TRUE(creature.save(dir.path() + "/p.png"));
    ASSERT_TRUE(Picture::load(dir.path() + "/p.png", &loaded[3]));
    // Each picture again after others, and right after itself.
    const int order[] = {0, 3, 1, 2, 7, 3, 4, 5, 8, 12, 3, 6, 9, 5, 10, 1, 7, 12, 4, 6, 11, 0, 8, 2, 5, 7};
    for (int i : order) {
        const QImage* source = sources[i];
        const Picture& p = loaded[static_cast<size_t>(i)];
        SCOPED_TRACE(source->width());
        EXPECT_EQ(p.widthPx(), source->width());
        EXPECT_EQ(render(p, source->size()), drawnBy(*source, source->size()));
        EXPECT_EQ(render(p, source->size() * 2), drawnBy(*source, source->size() * 2));
        EXPECT_EQ(p.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  QPixmap::fromImage(*source).toImage().convertToFormat(QImage::Format_ARGB32));
        // The same pixels as a picture of half the size shows every one of them on a sharp screen.
        if (source->width() % 2 == 0 && source->height() % 2 == 0) {
            QImage fine = *source;
            fine.setDevicePixelRatio(2);
            const Picture sharp = Picture::fromImage(fine);
            EXPECT_EQ(render(sharp, source->size() / 2, 2), drawnBy(*source, source->size()));
        }
    }
}

// Runs the event loop for `ms` milliseconds, as a pet standing between its moves or asleep does.
void idle(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A round creature on a transparent canvas, shaded so that it does not compress to nothing, with
// `step` marking which frame of a move it is.
QImage creatureFrame(int step) {
    QImage creature(140, 120, QImage::Format_ARGB32);
    creature.fill(Qt::transparent);
    for (int y = 0; y < creature.height(); ++y)
        for (int x = 0; x < creature.width(); ++x) {
            const double dx = (x - 70 - step) / 60.0, dy = (y - 62) / 50.0;
            if (dx * dx + dy * dy < 1)
                creature.setPixelColor(x, y, QColor(150 + x / 2, 90 + y, 40, 200 + y / 2));
        }
    for (int x = 40; x < 100; ++x) creature.setPixelColor(x, 30 + 4 * step, QColor(20, 30 + step, 40));
    return creature;
}

// What drawing needs stays between a pet's moves and through a long pause: the next frame is drawn
// exactly, with nothing made again. A loading or a game lets go of it, and the drawing after that
// is as exact, at its size and scaled, also for a frame kept like the standing picture.
TEST(Picture, KeepsWhatDrawingNeedsUntilItIsLetGoOf) {
    const Picture standing = Picture::fromImage(creatureFrame(0));
    const QImage first = render(standing, {140, 120});
    const QImage scaled = render(standing, {280, 240});
    const QImage step = creatureFrame(3);
    const Picture frame = Picture::fromImage(step, standing);
    const QImage moved = render(frame, step.size());
    EXPECT_EQ(moved, render(Picture::fromImage(step), step.size()));
    EXPECT_TRUE(Picture::holdsDrawingBuffers());
    // Many times what drawing waited, once, before letting go of it.
    idle(1500);
    EXPECT_TRUE(Picture::holdsDrawingBuffers()) << "let go of while nothing was drawn";
    EXPECT_EQ(render(frame, step.size()), moved);
    EXPECT_EQ(render(standing, {140, 120}), first);

    Picture::releaseDrawingBuffers();
    EXPECT_FALSE(Picture::holdsDrawingBuffers());
    EXPECT_EQ(render(standing, {280, 240}), scaled);
    Picture::releaseDrawingBuffers();
    EXPECT_EQ(render(frame, step.size()), moved);
    EXPECT_EQ(render(standing, {140, 120}), first);
    EXPECT_EQ(render(frame, step.size()), moved);
}

// Moves as a pet plays them, each frame kept like the standing picture: ten-frame rows, a
// five-frame row forward and back, the sleeping row over and over, with more frames in all than
// stay expanded at once. Every frame draws exactly as its file, whichever were drawn before it.
TEST(Picture, MovesDrawEveryFrameExactly) {
    const QImage standingImage = creatureFrame(0);
    const Picture standing = Picture::fromImage(standingImage);
    std::vector<QImage> images;
    std::vector<Picture> frames;
    ASSERT_LT(Picture::kExpandedPictures, 24);
    for (int k = 1; k <= 24; ++k) {
        images.push_back(creatureFrame(k % 11 - 5));
        images.back().setPixelColor(k, 2, QColor(k * 9, 0, 0));
        frames.push_back(Picture::fromImage(images.back(), standing));
    }
    auto exact = [&](const Picture& p, const QImage& source) {
        QImage expected(source.size(), QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        // Kept premultiplied, as every picture is.
        painter.drawImage(0, 0, source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        painter.end();
        return render(p, source.size()) == expected;
    };
    std::vector<int> order;
    for (int k = 0; k < 10; ++k) order.push_back(k);                        // a ten-frame row
    order.push_back(-1);                                                    // standing
    for (int k : {12, 13, 14, 15, 16, 15, 14, 13, 12}) order.push_back(k);  // five frames and back
    order.push_back(-1);
    for (int k = 10; k < 24; ++k) order.push_back(k);
    for (int night = 0; night < 3; ++night)
        for (int k : {17, 18, 19, 20, 21, 20, 19, 18, 17}) order.push_back(k);  // the sleeping row
    for (int k = 0; k < 10; ++k) order.push_back(k);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const int k = order[i];
        if (k < 0)
            EXPECT_TRUE(exact(standing, standingImage));
        else
            EXPECT_TRUE(exact(frames[size_t(k)], images[size_t(k)])) << "frame " << k;
    }
}

// Drawn artwork keeps the pixels it was drawn at while it is not painted: painted again after a
// long pause, it is not drawn afresh, and looks the same.
TEST(Picture, DrawnArtKeepsItsPixelsWhileNotPainted) {
    int drawings = 0;
    const Picture art = Picture::drawn({30, 20}, [&drawings](QSize pixels) {
        ++drawings;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(40, 120, 200));
        return image;
    });
    const QImage first = render(art, {30, 20});
    EXPECT_EQ(render(art, {30, 20}), first);
    EXPECT_EQ(drawings, 1);
    idle(4500);
    EXPECT_EQ(render(art, {30, 20}), first);
    EXPECT_EQ(drawings, 1);
}

// On a screen of ratio 2 a built-in picture is drawn afresh with four times the pixels: it is the
// same picture as at ratio 1 (shrunk back, it matches), yet it holds detail that the 1x picture
// blown up does not. Picture identity does not change with the pixels it is shown with.
TEST(Picture, BuiltInArtIsDrawnForTheScreensPixelRatio) {
    for (const char* name : {"foodn", "fileu", "title_whack", "Sun"}) {
        SCOPED_TRACE(name);
        const Picture art = artwork(QString::fromLatin1(name));
        const Picture same = art;
        const QSize size(art.widthPx(), art.heightPx());
        ASSERT_FALSE(size.isEmpty());
        const QImage one = render(art, size);
        const QImage two = render(art, size, 2);
        ASSERT_EQ(two.size(), size * 2);
        EXPECT_EQ(art.widthPx(), size.width());  // the layout size stays
        EXPECT_TRUE(same == art);

        const QImage blownUp = one.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shrunk = two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(shrunk, one), 6.0);
        EXPECT_GT(meanDifference(two, blownUp), 2 * meanDifference(shrunk, one));
        EXPECT_GT(edgeEnergy(two), 1.3 * edgeEnergy(blownUp));
        // Drawing again at ratio 1 still gives the build's own pixels, also once a picture taken
        // off show has let go of what it was drawn at.
        EXPECT_EQ(render(art, size), one);
        art.forgetDrawnPixels();
        EXPECT_EQ(render(art, size), one);
        EXPECT_EQ(render(art, size, 2), two);
    }
}

bool svgLibraryLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Svg");
}

// At 100 % built-in art is the build's own PNG, and the SVG library stays out of the program;
// a sharper screen brings it in to draw the SVG.
TEST(Picture, SvgLibraryLoadsOnlyForSharperScreens) {
    // Run on its own, as ctest runs it: other tests draw art at ratio 2.
    if (svgLibraryLoaded()) GTEST_SKIP() << "the SVG library was loaded before this test";
    const Picture art = artwork(QStringLiteral("Sun"));
    const QSize size(art.widthPx(), art.heightPx());
    EXPECT_FALSE(render(art, size).isNull());
    EXPECT_FALSE(programIcon().pixmap(QSize(256, 256)).isNull());
    EXPECT_FALSE(svgLibraryLoaded());
    EXPECT_EQ(render(art, size, 2).size(), size * 2);
    EXPECT_TRUE(svgLibraryLoaded());
}

// The program's icon keeps no pixels, yet gives the built-in icon at its own size and is drawn
// afresh at any other.
TEST(Picture, ProgramIconIsTheBuiltInIcon) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QPixmap whole = artwork(QStringLiteral("icon256")).pixmap();
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{whole.size()});
    EXPECT_EQ(icon.pixmap(whole.size()).toImage(), whole.toImage());
    const QImage small = icon.pixmap(QSize(48, 48)).toImage();
    ASSERT_EQ(small.size(), QSize(48, 48));
    const QImage shrunk = whole.toImage().scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(small.convertToFormat(QImage::Format_ARGB32),
                             shrunk.convertToFormat(QImage::Format_ARGB32)),
              6.0);
}

// A picture read at twice its size shows every pixel on a sharp screen and keeps its own size.
TEST(Picture, FinePixelsKeepTheLogicalSize) {
    QImage fine(8, 6, QImage::Format_ARGB32);
    fine.fill(Qt::transparent);
    for (int y = 1; y < 5; ++y)
        for (int x = 3; x < 7; ++x) fine.setPixelColor(x, y, QColor(20 * x, 30 * y, 100));
    fine.setDevicePixelRatio(2);
    const Picture p = Picture::fromImage(fine);
    EXPECT_EQ(p.widthPx(), 4);
    EXPECT_EQ(p.heightPx(), 3);
    QImage expected = fine;
    expected.setDevicePixelRatio(1);
    EXPECT_EQ(render(p, {4, 3}, 2), expected);
    EXPECT_EQ(p.pixmap().size(), QSize(4, 3));
    // What a new frame repaints is told in logical pixels.
    EXPECT_EQ(p.visibleRect(), QRect(1, 0, 3, 3));
}

}  // namespace
}  // namespace nb::test
