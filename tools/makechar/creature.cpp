// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "creature.h"

#include <algorithm>
#include <cmath>

#include "creature/parts.h"
#include "paint.h"

using namespace mc;

namespace {

// Renders a pet, described by a look and a pose, onto a transparent image, together with things
// that float or stand around it. The pet is drawn in its own units, with the ground point at the
// origin and up being negative, and one transform carries these to the canvas. The same transform
// locates the head, so notes, hearts and the like follow the pose. Sizes are relative to a canvas
// 160 high and grow with its height. The sprite function reuses the full rendering at a large
// size, then crops and shrinks or enlarges the result into a square.
QPainterPath zPath(QPointF c, double h) {
    const double w = h * 0.8;
    QPainterPath z;
    z.moveTo(c.x() - w / 2, c.y() - h / 2);
    z.lineTo(c.x() + w / 2, c.y() - h / 2);
    z.lineTo(c.x() - w / 2, c.y() + h / 2);
    z.lineTo(c.x() + w / 2, c.y() + h / 2);
    return z;
}

// Draws the same note twice, first in white with a thicker pen and then in col, so a white rim
// keeps it readable on a dark background. c is the middle of the note's head, not of the whole
// shape.
void noteShape(QPainter& p, QPointF c, double s, const QColor& col) {
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.rotate(-12);
    p.setPen(outlinePen(Qt::white, 4.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 4.2, 3.2);
    p.drawLine(QPointF(3.6, -1), QPointF(3.6, -15));
    p.drawLine(QPointF(3.6, -15), QPointF(9, -10));
    p.setPen(outlinePen(col, 2));
    p.setBrush(col);
    p.drawEllipse(QPointF(0, 0), 4.2, 3.2);
    p.drawLine(QPointF(3.6, -1), QPointF(3.6, -15));
    p.drawLine(QPointF(3.6, -15), QPointF(9, -10));
    p.restore();
}

// Two mirrored curves that start and end at the lower tip, 0.9 * s below c, and meet in the notch
// 0.45 * s above it. For s = 10 the tip is 9 below and the notch 4.5 above.
QPainterPath heartPath(QPointF c, double s) {
    QPainterPath h;
    h.moveTo(c.x(), c.y() + s * 0.9);
    h.cubicTo(c.x() - s * 1.4, c.y() - s * 0.1, c.x() - s * 0.8, c.y() - s * 1.2, c.x(), c.y() - s * 0.45);
    h.cubicTo(c.x() + s * 0.8, c.y() - s * 1.2, c.x() + s * 1.4, c.y() - s * 0.1, c.x(), c.y() + s * 0.9);
    return h;
}

// base is the foot of the stem, and the blossom sits 24 units above it before scaling. The order
// matters: petals cover the stem's end, and the middle covers the place where the petals meet.
void littleFlower(QPainter& p, QPointF base, double s, const QColor& petal) {
    p.save();
    p.translate(base);
    p.scale(s, s);
    const QColor stem(0x4f, 0x9a, 0x3a), line(0x2e, 0x4a, 0x24);
    p.setPen(outlinePen(line, 4.4));
    QPainterPath st;
    st.moveTo(0, 0);
    st.quadTo(-3, -12, 0, -24);
    p.setBrush(Qt::NoBrush);
    p.drawPath(st);
    p.setPen(outlinePen(stem, 2.2));
    p.drawPath(st);
    QPainterPath leaf;
    leaf.moveTo(-1, -8);
    leaf.quadTo(-10, -14, -12, -8);
    leaf.quadTo(-6, -4, -1, -8);
    fillOutlined(p, leaf, stem, line, 1.2);
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, the first at -90, which points up because y grows
        // downwards.
        const double a = rad(-90 + i * 72);
        fillOutlined(p, ellipsePath(QPointF(5.5 * std::cos(a), -24 + 5.5 * std::sin(a)), 4.3, 4.3), petal,
                     mix(petal, Qt::black, 0.45), 1.2);
    }
    fillOutlined(p, ellipsePath(QPointF(0, -24), 3.2, 3.2), QColor(0xff, 0xd4, 0x3b),
                 QColor(0x9a, 0x6a, 0x10), 1.0);
    p.restore();
}

}  // namespace

// Any species other than "frog" gets the fox's values and drawing. The same test recurs throughout
// the file, so a new species needs a branch at each of them.
double petScale(const Look& look) {
    return look.species == "frog" ? 1.04 : 0.9;
}

void drawCreature(QPainter& p, const Look& look, const Pose& pose) {
    if (look.species == "frog")
        pet::drawFrog(p, look, pose);
    else
        pet::drawFox(p, look, pose);
}

// canvas is in layout units and scale only adds pixels: 160×160 at scale 2 gives a 320×320 image
// with the same composition.
QImage renderPet(const Look& look, const Pose& pose, const Extras& ex, QSize canvas, int scale) {
    QImage img(canvas * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);

    // On a canvas 160 high the frog's factor is 1.04, on one 480 high it is 3.12. The ground line
    // moves along, from y = 150 to y = 450.
    const double s = petScale(look) * canvas.height() / 160.0;
    const QPointF ground(canvas.width() / 2.0, canvas.height() - 10.0 * canvas.height() / 160.0);
    // Height above the ground of the point the pet turns around.
    const double mid = look.species == "frog" ? 44 : 56;

    if (pose.shadow) {
        const double lift = std::clamp(-pose.dy / 90.0, 0.0, 0.6);
        QRadialGradient g(ground + QPointF(pose.dx * s, 0), 40 * s);
        g.setColorAt(0, QColor(0, 0, 0, int(70 * (1 - lift))));
        g.setColorAt(0.7, QColor(0, 0, 0, int(40 * (1 - lift))));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(ground + QPointF(pose.dx * s, 0));
        p.scale(1, 0.16);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        const double r = 40 * s * (1 - 0.5 * lift) * std::sqrt(pose.squash);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.restore();
    }

    // Points pass through these steps from the last call to the first: squashed towards the
    // ground, turned around the point mid above it, shifted by dx and dy in pet units, then scaled
    // and set on the ground. Reordering the calls would move the pivot or make the squash lift the
    // feet. A squash of 1 changes nothing; 1.2 makes the pet about 1.14 times as wide and 0.83
    // times as high. It must be above zero.
    QTransform t;
    t.translate(ground.x(), ground.y());
    t.scale(s, s);
    t.translate(pose.dx, pose.dy);
    t.translate(0, -mid);
    t.rotate(pose.rot);
    t.translate(0, mid);
    // Squashing mostly lowers the pet; it widens less than volume would ask, so it stays on the canvas.
    t.scale(std::pow(pose.squash, 0.7), 1.0 / pose.squash);

    p.save();
    // setTransform replaces the scaling set earlier, so it is multiplied in again here. t itself
    // stays in canvas units, which the extras below rely on.
    p.setTransform(t * QTransform::fromScale(scale, scale));
    drawCreature(p, look, pose);
    p.restore();

    // Where the head is now, for things that float around it.
    const double headY = look.species == "frog" ? -80 : -88;
    // Only the position follows the pose; the extras themselves are not turned or squashed with
    // the pet.
    const QPointF head = t.map(QPointF(0, headY));

    if (ex.halo) {
        // Above whatever part of the pet is highest now, over the head, and never off the canvas.
        const QRectF body = t.mapRect(
            QRectF(-46, look.species == "frog" ? -96 : -112, 92, look.species == "frog" ? 96 : 112));
        // The ring reaches 22 * s plus half its widest pen, 26.5 * s in all, so a margin of 30 * s
        // keeps it whole. The canvas must be at least 60 * s wide, because std::clamp needs its
        // bounds in order.
        const double hx = std::clamp(head.x(), 30 * s, canvas.width() - 30 * s);
        const QPointF c(hx, std::max(14 * s, body.top() - 10 * s));
        p.save();
        p.translate(c);
        p.scale(1, 0.32);
        // Three rings on one path, each narrower than the last: a soft glow, a dark band that
        // remains as an edge, and the gold on top.
        QPen glow(QColor(255, 236, 140, 110), 9 * s);
        p.setPen(glow);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 22 * s, 22 * s);
        p.setPen(QPen(QColor(0xb8, 0x8a, 0x10), 5 * s));
        p.drawEllipse(QPointF(0, 0), 22 * s, 22 * s);
        p.setPen(QPen(QColor(0xff, 0xd9, 0x4a), 3 * s));
        p.drawEllipse(QPointF(0, 0), 22 * s, 22 * s);
        p.restore();
    }
    // Placed from the ground and not the head, so it stays put while the pet jumps or leans.
    if (ex.flower)
        littleFlower(p, ground + QPointF(48 * s, 2 * s), 1.25 * s,
                     look.species == "frog" ? QColor(0xff, 0x9e, 0xc4) : QColor(0x9f, 0xc4, 0xff));
    for (int i = 0; i < ex.zz; ++i) {
        // Each further letter is larger, higher and more to the right: heights are 9, 13 and 17
        // times s. zzRise shifts them all by the same step.
        const double h = (9 + 4 * i) * s;
        const double rise = ex.zzRise;
        const QPointF c = head + QPointF((34 + 12 * i + 5 * rise) * s, (-6 - 13 * i - 8 * rise) * s);
        const QPainterPath z = zPath(c, h);
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(Qt::white, 5.5 * s));
        p.drawPath(z);
        p.setPen(outlinePen(QColor(0x4a, 0x62, 0xc8), 2.8 * s));
        p.drawPath(z);
    }
    for (int i = 0; i < ex.notes; ++i) {
        // Notes alternate left and right, half a phase apart. The fmod makes each climb start over
        // after a whole phase: at 0.75 the first note is 10.5 units up its climb and the second,
        // at 1.25, only 3.5.
        const double ph = ex.notePhase + i * 0.5;
        const int side = i % 2 ? 1 : -1;
        const QPointF c =
            head + QPointF(side * (46 + 4 * std::sin(ph * 6.28)) * s, (-10 - 14 * std::fmod(ph, 1.0)) * s);
        noteShape(p, c, 1.05 * s, i % 2 ? QColor(0xd0, 0x4a, 0x8a) : QColor(0x3a, 0x6a, 0xd0));
    }
    for (int i = 0; i < ex.sparkles; ++i) {
        // Spreads the sparkles evenly around an ellipse; a phase going from 0 to 1 takes them once
        // round. With none wanted the loop does not run, so there is no division by zero.
        const double a = ex.sparklePhase * 6.28 + i * 6.28 / ex.sparkles;
        const QPointF c = head + QPointF(std::cos(a) * 52 * s, std::sin(a) * 24 * s - 6 * s);
        const double r = (5 + 2.5 * std::sin(a * 2 + 1)) * s;
        sparkle(p, c, r + 1.5 * s, QColor(255, 255, 255, 230));
        sparkle(p, c, r, QColor(0xff, 0xd2, 0x3a));
    }
    if (ex.hearts) {
        for (int i = 0; i < 2; ++i) {
            const QPointF c = head + QPointF((i ? 40 : -42) * s, (i ? -22 : -10) * s);
            const QPainterPath h = heartPath(c, (i ? 6.5 : 5.0) * s);
            fillOutlined(p, h, QColor(0xff, 0x6b, 0x8f), QColor(0xa0, 0x20, 0x44), 1.6 * s);
        }
    }
    if (ex.sweat) {
        const QPointF c = head + QPointF(34 * s, -6 * s);
        QPainterPath d;
        d.moveTo(c + QPointF(0, -8 * s));
        d.quadTo(c + QPointF(6 * s, 2 * s), c + QPointF(0, 4 * s));
        d.quadTo(c + QPointF(-6 * s, 2 * s), c + QPointF(0, -8 * s));
        fillOutlined(p, d, QColor(0xa8, 0xdc, 0xff), QColor(0x2a, 0x6a, 0xa8), 1.4 * s);
    }
    if (ex.motion) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const QPointF c = head + QPointF(0, (20 + i * 14) * s);
            p.setPen(outlinePen(QColor(255, 255, 255, 220), 4.5 * s));
            // drawArc takes sixteenths of a degree, counterclockwise from three o'clock. The first
            // arc runs from 200 to 240 degrees, at the lower left, and each next one starts 8
            // degrees further on.
            p.drawArc(QRectF(c.x() - 62 * s, c.y() - 20 * s, 124 * s, 40 * s), (200 + i * 8) * 16, 40 * 16);
            p.setPen(outlinePen(withAlpha(look.outline, 0.55), 2 * s));
            p.drawArc(QRectF(c.x() - 62 * s, c.y() - 20 * s, 124 * s, 40 * s), (200 + i * 8) * 16, 40 * 16);
        }
    }
    p.end();
    return img;
}

// The result is a square of side * scale pixels. keepTop is the share of the pet's height kept,
// counted from its top; 1 or more keeps it whole.
QImage renderSprite(const Look& look, const Pose& pose, int side, double keepTop, int scale) {
    Pose q = pose;
    q.shadow = false;
    const QImage big = renderPet(look, q, Extras{}, QSize(480, 480), 1);
    // The box starts inside out, so the first pixel found sets all four edges, and x1 still at -1
    // means that none was found.
    int x0 = big.width(), y0 = big.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < big.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            // Nearly transparent pixels are ignored, so a faint fringe does not widen the box and
            // shrink the pet.
            if (qAlpha(row[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    const int pixels = side * scale;
    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Nothing visible gives an empty picture of the right size; cropping would ask for a negative
    // width.
    if (x1 < 0) return out;
    if (keepTop < 1.0) {
        // With rows 100 to 300 and keepTop 0.6 the new last row is 220.
        y1 = y0 + int((y1 - y0) * keepTop);
        // Narrow the box to what is left above the cut.
        x0 = big.width();
        x1 = -1;
        for (int y = y0; y <= y1; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(big.constScanLine(y));
            for (int x = 0; x < big.width(); ++x) {
                if (qAlpha(row[x]) > 8) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
            }
        }
    }
    // Both edges belong to the box, hence the + 1.
    const QImage crop = big.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // The longer side fills the square and the other is centred: a 100×200 crop in 64 pixels
    // becomes 32×64, drawn 16 from the left.
    const QImage fit = crop.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&out);
    p.drawImage(QPointF((pixels - fit.width()) / 2.0, (pixels - fit.height()) / 2.0), fit);
    p.end();
    return out;
}
