// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Centipet's monsters, shots and explosions.
#include "props.h"
#include "props/kit.h"

using namespace mc;
using namespace mc::prop;

namespace {

// Paints the enemies, the two kinds of explosion and the shots on a grid of about 0 to 100, each
// returned as an image from its own Box. drawMonster picks a body routine by index and passes it
// the matching colour from the Look, and all three bodies share angryEyes for the face. The pet's
// explosion takes its cloud colours from the Look too, while drawBoom and drawShot use fixed ones.
// Parts are painted back to front, so the order of calls decides what covers what.
void angryEyes(QPainter& p, QPointF l, QPointF r, double size, double lw) {
    for (const QPointF c : {l, r}) {
        fillOutlined(p, ellipsePath(c, size, size * 1.1), Qt::white, kInk, lw * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The pupil sits a quarter of size below the centre, which makes the eye look down. At
        // size 8 it is 2 lower.
        p.drawEllipse(c + QPointF(0, size * 0.25), size * 0.55, size * 0.6);
    }
    // Cross brows make them baddies at a glance.
    p.setPen(outlinePen(kInk, lw * 1.3));
    // Each brow slopes down towards the nose: at size 10 the left one runs from (-11, -14) to (9,
    // -6) around its eye. The right one is its mirror image, so l has to be the eye on the left,
    // or the frown turns round.
    p.drawLine(l + QPointF(-size * 1.1, -size * 1.4), l + QPointF(size * 0.9, -size * 0.6));
    p.drawLine(r + QPointF(size * 1.1, -size * 1.4), r + QPointF(-size * 0.9, -size * 0.6));
}

void beetle(QPainter& p, double lw, const QColor& c) {
    p.setPen(outlinePen(kInk, lw * 1.2));
    // s picks the side and i the leg. The inner ends are 16 apart and the outer ends 20, so the
    // legs fan out: the front one rises by 6 and the last one drops by 2.
    for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(50 + s * 30, 46 + i * 16), QPointF(50 + s * 46, 40 + i * 20));
    p.drawLine(QPointF(42, 22), QPointF(30, 6));
    p.drawLine(QPointF(58, 22), QPointF(70, 6));
    // The shell comes after the legs and hides their inner ends. The head does the same later for
    // the feelers and the top of the wing seam.
    shaded(p, ellipsePath(QPointF(50, 60), 36, 34), c, lw);
    p.setPen(outlinePen(darker(c, 0.6), lw));
    p.drawLine(QPointF(50, 40), QPointF(50, 93));
    p.setPen(Qt::NoPen);
    p.setBrush(darker(c, 0.5));
    for (const QPointF d : {QPointF(34, 62), QPointF(66, 62), QPointF(38, 80), QPointF(62, 80)})
        p.drawEllipse(d, 5.5, 5.5);
    shaded(p, ellipsePath(QPointF(50, 32), 24, 17), QColor(0x3a, 0x30, 0x40), lw);
    angryEyes(p, QPointF(41, 32), QPointF(59, 32), 7, lw);
}

void wasp(QPainter& p, double lw, const QColor& c) {
    p.setPen(outlinePen(kInk, lw * 0.8));
    p.setBrush(QColor(0xe0, 0xf4, 0xff, 210));
    p.drawEllipse(QPointF(24, 26), 20, 13);
    p.drawEllipse(QPointF(76, 26), 20, 13);
    QPainterPath body = ellipsePath(QPointF(50, 56), 28, 36);
    shaded(p, body, c, lw);
    // The stripes are plain bars 100 wide, and the clip trims them to the body. The restore lifts
    // the clip again, or the sting would be cut off where it leaves the body.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x22, 0x30));
    p.drawRect(QRectF(0, 58, 100, 10));
    p.drawRect(QRectF(0, 76, 100, 9));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(darker(c, 0.65), lw));
    // The stripes reach right up to the clip edge and cover the inner half of the body's line, so
    // it is drawn again.
    p.drawPath(body);
    QPainterPath sting;
    sting.moveTo(44, 90);
    sting.lineTo(50, 100);
    sting.lineTo(56, 90);
    fillOutlined(p, sting, kInk, kInk, lw * 0.5);
    angryEyes(p, QPointF(40, 38), QPointF(60, 38), 8, lw);
}

void spiky(QPainter& p, double lw, const QColor& c) {
    QPainterPath s;
    const int n = 14;
    // Points alternate between radius 46 and 34 every 12.86 degrees, which gives 14 spikes. The
    // last step, i = 28, is a full turn and lands on the first point again.
    for (int i = 0; i <= 2 * n; ++i) {
        const double a = rad(i * 180.0 / n);
        const double r = (i % 2) ? 34 : 46;
        const QPointF pt(50 + r * std::cos(a), 52 + r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    shaded(p, s, c, lw);
    angryEyes(p, QPointF(39, 46), QPointF(61, 46), 8.5, lw);
    QPainterPath m;
    // The upper lip runs left to right, then the path comes back with two dips to y 74, which are
    // the fangs.
    m.moveTo(36, 66);
    m.quadTo(50, 60, 64, 66);
    m.lineTo(58, 68);
    m.lineTo(55, 74);
    m.lineTo(52, 68);
    m.lineTo(48, 68);
    m.lineTo(45, 74);
    m.lineTo(42, 68);
    m.closeSubpath();
    fillOutlined(p, m, Qt::white, kInk, lw * 0.7);
}

}  // namespace

// Index 0 is the beetle and 1 the wasp. Any other value, a negative one included, gives the spiky
// one with the third colour.
QImage drawMonster(const Look& look, int index, int side, int scale) {
    Box b(side, scale);
    // Thickens the Box's own line width before it is passed on, so every line of the monster
    // scales with it.
    b.lw *= 1.2;
    switch (index) {
        case 0: beetle(b.p, b.lw, look.monster[0]); break;
        case 1: wasp(b.p, b.lw, look.monster[1]); break;
        default: spiky(b.p, b.lw, look.monster[2]); break;
    }
    return b.done();
}

QImage drawBoom(int side, int scale) {
    Box b(side, scale);
    QPainter& p = b.p;
    // The stars are joined before painting, so the outline follows the whole silhouette and no
    // star edge crosses the inside.
    const QPainterPath outer =
        starPath(QPointF(50, 50), 48, 26, -80).united(starPath(QPointF(50, 50), 42, 24, -62));
    fillOutlined(p, outer, QColor(0xff, 0x7a, 0x22), QColor(0xb0, 0x30, 0x10), b.lw);
    fillOutlined(p, starPath(QPointF(50, 50), 30, 16, -70), QColor(0xff, 0xd2, 0x3a),
                 QColor(0xff, 0xd2, 0x3a), 0);
    QRadialGradient g(QPointF(50, 50), 16);
    g.setColorAt(0, Qt::white);
    // Fades to clear white exactly at radius 16, where the ellipse ends, so the glow has no
    // visible rim.
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 16, 16);
    return b.done();
}

QImage drawPetBoom(const Look& look, int side, int scale) {
    Box b(side, scale);
    QPainter& p = b.p;
    // A puff of the pet's own colours, so it is plainly the pet that got hit.
    QPainterPath cloud;
    // Eight puffs, 45 degrees apart. Neighbours are about 20 apart and each is 34 wide, so they
    // overlap into a closed ring.
    for (int i = 0; i < 8; ++i) {
        const double a = rad(i * 45.0 + 10);
        cloud = cloud.united(ellipsePath(QPointF(50 + 26 * std::cos(a), 52 + 24 * std::sin(a)), 17, 16));
    }
    // The ring's puffs stop about 9 short of the centre, and this ellipse fills the hole.
    cloud = cloud.united(ellipsePath(QPointF(50, 52), 28, 28));
    fillOutlined(p, cloud, roundShade(cloud.boundingRect(), lighter(look.light, 0.5), look.light, look.body),
                 look.outline, b.lw);
    fillOutlined(p, starPath(QPointF(50, 52), 24, 11, -90), QColor(0xff, 0xe0, 0x5a),
                 QColor(0xc0, 0x80, 0x10), b.lw * 0.7);
    for (const QPointF s : {QPointF(14, 14), QPointF(88, 18), QPointF(86, 88), QPointF(12, 84)})
        sparkle(p, s, 9, QColor(0xff, 0xf0, 0x9a));
    p.setPen(outlinePen(look.outline, b.lw * 0.9));
    const double k = 4;
    // Two crosses for eyes, each 8 wide, since k is half the width.
    for (const QPointF e : {QPointF(42, 50), QPointF(58, 50)}) {
        p.drawLine(e + QPointF(-k, -k), e + QPointF(k, k));
        p.drawLine(e + QPointF(k, -k), e + QPointF(-k, k));
    }
    return b.done();
}

// Knows "bubble" and "spark" by name. Any other kind becomes a falling drop, purple for "goo" and
// red for the rest.
QImage drawShot(const QString& kind, const Look& look, int side, int scale) {
    Box b(side, scale);
    QPainter& p = b.p;
    if (kind == "bubble") {
        QRadialGradient g(QPointF(40, 38), 50);
        g.setColorAt(0, QColor(0xf0, 0xfc, 0xff, 240));
        g.setColorAt(0.7, QColor(0x8a, 0xd4, 0xff, 220));
        g.setColorAt(1, QColor(0x4a, 0xa0, 0xe8, 240));
        fillOutlined(p, ellipsePath(QPointF(50, 50), 40, 40), g, QColor(0x1e, 0x5a, 0x9a), b.lw);
        gloss(p, QPointF(36, 34), 14, 9, 0.95);
    } else if (kind == "spark") {
        QRadialGradient g(QPointF(50, 50), 48);
        // The glow goes under the star and is fully clear at 48, the radius of the ellipse, so no
        // edge shows.
        g.setColorAt(0, QColor(255, 250, 200, 255));
        g.setColorAt(1, QColor(255, 200, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(50, 50), 48, 48);
        fillOutlined(p, starPath(QPointF(50, 52), 40, 18), QColor(0xff, 0xd0, 0x3a), QColor(0xc0, 0x60, 0x10),
                     b.lw);
        gloss(p, QPointF(44, 44), 9, 7, 0.9);
    } else {
        // Monster shots fall, so they are drops pointing down.
        const QColor c = kind == "goo" ? QColor(0x9a, 0x4a, 0xd8) : QColor(0xe8, 0x3a, 0x5a);
        QPainterPath d;
        d.moveTo(50, 96);
        d.cubicTo(18, 60, 22, 8, 50, 8);
        d.cubicTo(78, 8, 82, 60, 50, 96);
        // A half turn about (50, 50) takes the tip from (50, 96) to (50, 4) and the round end from
        // y 8 to 92, so the heavy end leads the fall. The gloss is placed for the turned shape.
        d = QTransform().translate(50, 50).rotate(180).translate(-50, -50).map(d);
        shaded(p, d, c, b.lw);
        gloss(p, QPointF(40, 64), 7, 10, 0.8);
    }
    (void)look;
    return b.done();
}
