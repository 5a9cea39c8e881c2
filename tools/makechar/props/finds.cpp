// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Things a pet finds or plays with: bugs, toys and bits of the outdoors.
#include "props/kit.h"

namespace mc::prop {

// Paints one small object per routine, in coordinates of about 0 to 100, so the caller has to set
// up the painter's scale first. lw is the base line width, and the finer and bolder lines are
// multiples of it, which keeps the proportions when it changes. Parts go on from back to front,
// and pen and brush stay as the last step left them. Where a routine clips or turns the painter,
// it saves and restores it. The table in items.cpp gives these routines their names.
void fly(QPainter& p, double lw) {
    p.setPen(outlinePen(kInk, lw * 0.8));
    p.setBrush(QColor(0xdd, 0xf2, 0xff, 200));
    p.drawEllipse(QPointF(28, 30), 20, 13);
    p.drawEllipse(QPointF(72, 30), 20, 13);
    // The body covers the inner ends of the wings, so it has to come after them.
    shaded(p, ellipsePath(QPointF(50, 60), 24, 26), QColor(0x3a, 0x4a, 0x6a), lw);
    p.setPen(outlinePen(QColor(0x6a, 0x7e, 0xa8), lw));
    p.drawLine(QPointF(32, 66), QPointF(68, 66));
    p.drawLine(QPointF(35, 76), QPointF(65, 76));
    for (int s : {-1, 1}) {
        fillOutlined(p, ellipsePath(QPointF(50 + s * 11, 46), 10, 10), QColor(0xff, 0xff, 0xff), kInk,
                     lw * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The shift of 2 isn't mirrored by s: the pupils sit at 41 and 63 in eyes centred on 39
        // and 61, so both look the same way.
        p.drawEllipse(QPointF(50 + s * 11 + 2, 47), 5, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50 + s * 11 + 0.5, 45), 1.8, 1.8);
    }
}

void mushroom(QPainter& p, double lw) {
    QPainterPath stalk;
    stalk.moveTo(38, 52);
    stalk.quadTo(34, 86, 40, 90);
    stalk.lineTo(60, 90);
    stalk.quadTo(66, 86, 62, 52);
    stalk.closeSubpath();
    shaded(p, stalk, QColor(0xf6, 0xea, 0xd4), lw, QColor(0x7a, 0x5a, 0x3a));
    // The cap's lower edge sags to y 60 in the middle and hides the top of the stalk, which starts
    // at 52.
    QPainterPath cap;
    cap.moveTo(8, 56);
    cap.cubicTo(8, 18, 92, 18, 92, 56);
    cap.quadTo(50, 64, 8, 56);
    shaded(p, cap, QColor(0xe8, 0x3a, 0x3a), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xfa, 0xf0));
    // Nothing clips these spots to the cap, so they have to stay clear of its edge.
    for (const QPointF s :
         {QPointF(30, 42), QPointF(52, 32), QPointF(72, 44), QPointF(48, 50), QPointF(20, 52)})
        p.drawEllipse(s, 6, 5);
    // A small face makes it a toy rather than a toadstool.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(45, 72), 2.4, 3.2);
    p.drawEllipse(QPointF(55, 72), 2.4, 3.2);
    smile(p, QPointF(46, 79), QPointF(50, 82), QPointF(54, 79), lw * 0.6);
}

void ball(QPainter& p, double lw, const QColor& c) {
    const QPointF ctr(50, 52);
    const QPainterPath b = ellipsePath(ctr, 40, 40);
    // Just the cream base, with line width 0. The visible edge is drawn at the end, because the
    // bands would cover its inner half.
    fillOutlined(p, b, QColor(0xff, 0xfa, 0xf0), darker(c, 0.6), 0);
    p.save();
    p.setClipPath(b);
    p.setPen(Qt::NoPen);
    const QColor bands[] = {c, QColor(0xff, 0xd8, 0x3a), QColor(0x4a, 0x9a, 0xe8)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath seg;
        seg.moveTo(ctr);
        // The rectangle is the ball's own bounding square. Wedges of 60 degrees start at 90, 210
        // and 330, counted anticlockwise from the right, and the cream base shows in the equal
        // gaps between them.
        seg.arcTo(QRectF(10, 12, 80, 80), 90 + i * 120, 60);
        seg.closeSubpath();
        p.setBrush(bands[i]);
        p.drawPath(seg);
    }
    QRadialGradient g(QPointF(36, 36), 60);
    g.setColorAt(0, QColor(255, 255, 255, 60));
    // Clear at 0.6, so the middle of the ball keeps its colours, with a light spot before it and
    // shade towards the rim after it.
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 70));
    p.setBrush(g);
    p.drawEllipse(ctr, 40, 40);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(darker(c, 0.6), lw));
    p.drawPath(b);
    shine(p, QPointF(34, 34), 9, 6, 0.8);
}

void leafItem(QPainter& p, double lw) {
    const QColor c(0x6c, 0xc0, 0x4a);
    const QPainterPath l = leafPath(QPointF(16, 86), QPointF(86, 14), 28);
    shaded(p, l, c, lw);
    p.setPen(outlinePen(darker(c, 0.35), lw * 0.7));
    p.drawLine(QPointF(16, 86), QPointF(78, 22));
    for (int i = 1; i <= 4; ++i) {
        // The side veins start at (29, 73), (42, 60), (55, 47) and (68, 34), close to the midrib.
        // The offsets (-4, -14) and (14, 4) mirror each other across that diagonal.
        const QPointF a(16 + i * 13, 86 - i * 13);
        p.drawLine(a, a + QPointF(-4, -14));
        p.drawLine(a, a + QPointF(14, 4));
    }
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 1.4));
    p.drawLine(QPointF(16, 86), QPointF(8, 94));
    // A dew drop.
    fillOutlined(p, ellipsePath(QPointF(60, 52), 6, 6), QColor(0xd8, 0xf2, 0xff, 220),
                 QColor(0x3a, 0x8a, 0xc0), lw * 0.6);
    shine(p, QPointF(58, 50), 2, 2, 1);
}

void starItem(QPainter& p, double lw) {
    const QPainterPath s = starPath(QPointF(50, 54), 44, 21);
    QPainterPathStroker round;
    round.setWidth(8);
    round.setJoinStyle(Qt::RoundJoin);
    // The stroke adds half its width, 4, all round, and its round joins blunt the tips. The star's
    // reach grows from 44 to 48.
    const QPainterPath soft = s.united(round.createStroke(s)).simplified();
    shaded(p, soft, QColor(0xff, 0xc8, 0x2a), lw, QColor(0xa8, 0x6a, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(42, 54), 3, 4);
    p.drawEllipse(QPointF(58, 54), 3, 4);
    p.setBrush(QColor(0xff, 0x8a, 0x8a, 160));
    p.drawEllipse(QPointF(35, 62), 4, 2.5);
    p.drawEllipse(QPointF(65, 62), 4, 2.5);
    smile(p, QPointF(45, 62), QPointF(50, 67), QPointF(55, 62), lw * 0.6);
}

void acorn(QPainter& p, double lw) {
    QPainterPath nut;
    nut.moveTo(22, 44);
    nut.cubicTo(20, 76, 40, 90, 50, 94);
    nut.cubicTo(60, 90, 80, 76, 78, 44);
    nut.closeSubpath();
    shaded(p, nut, QColor(0xd8, 0x9a, 0x4a), lw);
    QPainterPath cap;
    cap.moveTo(14, 48);
    cap.cubicTo(12, 22, 88, 22, 86, 48);
    cap.quadTo(50, 54, 14, 48);
    // The cap goes over the nut, whose flat top at y 44 disappears under it.
    shaded(p, cap, QColor(0x8a, 0x5a, 0x2e), lw);
    p.save();
    p.setClipPath(cap);
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a, 180), lw * 0.5));
    // Two sets of nine slanted lines cross to form the cap's lattice. For i = 0 they join (30, 20)
    // to (70, 56) and (70, 20) to (30, 56). They run well past the cap, and the clip trims them.
    for (int i = -4; i <= 4; ++i) {
        p.drawLine(QPointF(50 + i * 10 - 20, 20), QPointF(50 + i * 10 + 20, 56));
        p.drawLine(QPointF(50 + i * 10 + 20, 20), QPointF(50 + i * 10 - 20, 56));
    }
    p.restore();
    // The stem rises above the cap, so it has to wait until the clip is gone.
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 2));
    p.drawLine(QPointF(50, 27), QPointF(53, 12));
    shine(p, QPointF(36, 62), 5, 9, 0.6);
}

void fish(QPainter& p, double lw) {
    const QColor c(0x5a, 0xa8, 0xe8);
    QPainterPath tail;
    tail.moveTo(70, 50);
    tail.lineTo(94, 32);
    tail.quadTo(88, 50, 94, 68);
    tail.closeSubpath();
    // The tail comes first, and its point at x 70 vanishes under the body, which reaches 76.
    shaded(p, tail, darker(c, 0.15), lw);
    QPainterPath body;
    body.moveTo(8, 50);
    body.cubicTo(20, 24, 60, 22, 76, 50);
    body.cubicTo(60, 78, 20, 76, 8, 50);
    shaded(p, body, c, lw);
    p.setPen(outlinePen(darker(c, 0.4), lw * 0.7));
    // The scales are open curves, and a brush left over from the body would fill them in.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath sc;
        sc.moveTo(40 + i * 10, 40);
        sc.quadTo(46 + i * 10, 50, 40 + i * 10, 60);
        p.drawPath(sc);
    }
    fillOutlined(p, ellipsePath(QPointF(24, 46), 5.5, 5.5), Qt::white, kInk, lw * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(25, 46), 3, 3);
    shine(p, QPointF(34, 38), 10, 4, 0.6);
}

void bone(QPainter& p, double lw) {
    QPainterPath b;
    b.addRoundedRect(QRectF(24, 42, 52, 16), 6, 6);
    for (const QPointF k : {QPointF(20, 40), QPointF(20, 60), QPointF(80, 40), QPointF(80, 60)})
        b = b.united(ellipsePath(k, 11, 11));
    p.save();
    p.translate(50, 50);
    // Turns the painter about (50, 50) and not the path, so the shading tilts along with the bone.
    // A negative angle lifts the right end.
    p.rotate(-30);
    p.translate(-50, -50);
    shaded(p, b, QColor(0xfa, 0xf2, 0xe2), lw, QColor(0x8a, 0x6a, 0x4a));
    p.restore();
}

}  // namespace mc::prop
