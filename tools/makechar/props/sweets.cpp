// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Baked and sweet treats for the games.
#include "props/kit.h"

namespace mc::prop {

// Paints back to front: case, pleats, frosting, swirl, sprinkles, cherry. Each step covers the
// edges of the one before, so the order of the calls is part of the drawing.
void cupcake(QPainter& p, double lw) {
    QPainterPath w;
    w.moveTo(22, 56);
    w.lineTo(78, 56);
    w.lineTo(70, 92);
    w.lineTo(30, 92);
    w.closeSubpath();
    shaded(p, w, QColor(0x6c, 0xb8, 0xe8), lw);
    p.setPen(outlinePen(QColor(0x3a, 0x7a, 0xb0), lw * 0.7));
    // The four pleats fan in with the sides of the case: the top ends are a fifth of its 56 unit
    // rim apart (11.2), the lower ends a fifth of its 40 unit base (8). For i = 1 the line runs
    // from (33.2, 58) to (38, 90).
    for (int i = 1; i < 5; ++i) {
        const double x = 22 + i * 11.2;
        p.drawLine(QPointF(x, 58), QPointF(30 + i * 8, 90));
    }
    // The frosting's lower edge sits at y = 58, two units below the rim of the case, which hides
    // the rim and the upper ends of the pleats.
    QPainterPath f;
    f.moveTo(16, 58);
    f.cubicTo(8, 44, 24, 36, 30, 38);
    f.cubicTo(28, 24, 46, 18, 52, 24);
    f.cubicTo(60, 16, 78, 22, 72, 36);
    f.cubicTo(86, 36, 92, 50, 84, 58);
    f.closeSubpath();
    shaded(p, f, QColor(0xff, 0x9e, 0xc8), lw);
    p.setPen(outlinePen(QColor(0xd0, 0x5e, 0x94), lw * 0.7));
    // The swirl is an open curve; with a brush set, drawPath would also fill the area between the
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath sw;
    sw.moveTo(26, 50);
    sw.quadTo(50, 58, 74, 48);
    p.drawPath(sw);
    const QColor sprinkle[] = {QColor(0xff, 0xe0, 0x4a), QColor(0x6a, 0xd0, 0xff), QColor(0x8a, 0xe0, 0x6a),
                               QColor(0xff, 0xff, 0xff)};
    const QLineF bits[] = {
        {30, 46, 34, 43}, {44, 36, 48, 38}, {62, 34, 60, 38}, {72, 46, 76, 44}, {52, 48, 56, 46}};
    // Five sprinkles share four colours, so the index wraps and the last one is yellow again.
    for (int i = 0; i < 5; ++i) {
        p.setPen(outlinePen(sprinkle[i % 4], lw * 1.1));
        p.drawLine(bits[i]);
    }
    shaded(p, ellipsePath(QPointF(52, 18), 8, 8), QColor(0xe0, 0x20, 0x3a), lw);
    shine(p, QPointF(49, 15), 2.5, 2, 0.9);
}

void donut(QPainter& p, double lw) {
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 54), 40, 34);
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 52), 13, 10);
    // A real hole in the path, not a painted disc, lets whatever lies behind the donut show
    // through.
    ring = ring.subtracted(hole);
    shaded(p, ring, QColor(0xe0, 0xa8, 0x5a), lw);
    QPainterPath icingShape;
    icingShape.addEllipse(QPointF(50, 51), 35, 28);
    // Wavy drip edge below.
    QPainterPath drips;
    drips.moveTo(15, 52);
    // Seven scallops of 10 units span x = 15 to 85. The control point alternates between y = 68
    // and y = 74, which makes every second drip hang lower.
    for (int i = 0; i < 7; ++i) {
        const double x = 15 + i * 10;
        drips.quadTo(x + 5, 68 + (i % 2) * 6, x + 10, 58);
    }
    drips.lineTo(85, 40);
    drips.lineTo(15, 40);
    drips.closeSubpath();
    // Intersecting with the dough keeps the drips from hanging past the donut's outline. The hole
    // is cut only after this union, because the icing ellipse still covers it here.
    icingShape = icingShape.united(drips.intersected(ring.united(icingShape)));
    icingShape = icingShape.subtracted(hole);
    fillOutlined(p, icingShape,
                 roundShade(icingShape.boundingRect(), QColor(0xff, 0xc8, 0xe4), QColor(0xf4, 0x7e, 0xb8),
                            QColor(0xd0, 0x50, 0x90)),
                 QColor(0xa0, 0x30, 0x6a), lw * 0.8);
    const QColor sprinkle[] = {QColor(0xff, 0xf0, 0x5a), QColor(0x6a, 0xd0, 0xff), QColor(0xff, 0xff, 0xff),
                               QColor(0x7a, 0xe0, 0x6a)};
    const QLineF bits[] = {{28, 40, 32, 37}, {44, 30, 49, 31}, {64, 34, 68, 37}, {74, 50, 76, 54},
                           {24, 56, 28, 58}, {58, 68, 62, 66}, {40, 66, 44, 68}};
    for (int i = 0; i < 7; ++i) {
        p.setPen(outlinePen(sprinkle[i % 4], lw * 1.1));
        p.drawLine(bits[i]);
    }
    // The icing's own outline runs along the hole too, so the rim is drawn again in the dough's
    // line colour.
    p.setPen(outlinePen(darker(QColor(0xe0, 0xa8, 0x5a), 0.65), lw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hole);
}

void cheese(QPainter& p, double lw) {
    QPainterPath w;
    w.moveTo(8, 76);
    w.lineTo(92, 76);
    w.lineTo(92, 40);
    w.lineTo(20, 24);
    w.closeSubpath();
    shaded(p, w, QColor(0xff, 0xcc, 0x3a), lw, QColor(0x9a, 0x6a, 0x10));
    // The upper face is a plain lighter triangle laid over the shaded wedge, sharing two of its
    // edges.
    QPainterPath top;
    top.moveTo(8, 76);
    top.lineTo(20, 24);
    top.lineTo(92, 40);
    top.lineTo(8, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe4, 0x7a));
    p.drawPath(top);
    // These four hole centres lie below the diagonal edge, on the front face: at x = 58 the edge
    // is near y = 54.6 and the hole is at 62.
    p.setBrush(QColor(0xe0, 0xa0, 0x22));
    for (const QPointF h : {QPointF(58, 62), QPointF(78, 54), QPointF(36, 66), QPointF(84, 68)})
        p.drawEllipse(h, 5, 4);
    // The one hole on the upper face is flatter, as if seen at a slant.
    p.drawEllipse(QPointF(40, 42), 4, 2.4);
    // The unlined triangle has covered the inner half of the first outline, so the wedge is
    // outlined again, without a fill that would hide the holes.
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x9a, 0x6a, 0x10), lw));
    p.drawPath(w);
    p.drawLine(QPointF(8, 76), QPointF(92, 40));
}

void cookie(QPainter& p, double lw) {
    QPainterPath c;
    // A circle in steps of 10 degrees, with each third point pulled in from 41 to 38.5, which
    // gives twelve shallow nicks around the rim.
    for (int i = 0; i <= 36; ++i) {
        const double a = rad(i * 10.0);
        const double r = 41 + ((i % 3) ? 0 : -2.5);
        const QPointF pt(50 + r * std::cos(a), 52 + r * std::sin(a));
        if (i == 0)
            c.moveTo(pt);
        else
            c.lineTo(pt);
    }
    c.closeSubpath();
    shaded(p, c, QColor(0xdc, 0xa2, 0x5c), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x32, 0x1c));
    const QPointF chips[] = {{36, 36}, {60, 32}, {70, 54}, {48, 56}, {30, 62}, {56, 76}, {72, 72}, {42, 78}};
    // The fixed seed turns the chips the same way on every run.
    Rng r(7);
    for (const QPointF ch : chips) {
        // Save and restore keep one chip's shift and turn from adding to the next. The rectangle
        // is centred on the origin, so it turns about its own middle.
        p.save();
        p.translate(ch);
        p.rotate(r.range(0, 90));
        p.drawRoundedRect(QRectF(-4, -3.5, 8, 7), 2.5, 2.5);
        p.restore();
    }
    shine(p, QPointF(34, 30), 9, 5, 0.45);
}

void icecream(QPainter& p, double lw) {
    QPainterPath cone;
    cone.moveTo(26, 50);
    cone.lineTo(74, 50);
    cone.lineTo(50, 96);
    cone.closeSubpath();
    shaded(p, cone, QColor(0xe8, 0xb0, 0x62), lw);
    // The waffle lines run well past the cone, down to y = 100, and the clip trims them. Without
    // the restore the scoops would be cut to the cone as well.
    p.save();
    p.setClipPath(cone);
    p.setPen(outlinePen(QColor(0xb0, 0x76, 0x30), lw * 0.6));
    for (int i = -3; i <= 3; ++i) {
        p.drawLine(QPointF(50 + i * 12, 50), QPointF(50 + i * 12 + 30, 100));
        p.drawLine(QPointF(50 + i * 12, 50), QPointF(50 + i * 12 - 30, 100));
    }
    p.restore();
    shaded(p, ellipsePath(QPointF(50, 46), 27, 16), QColor(0xa8, 0xe8, 0xc8), lw);
    shaded(p, ellipsePath(QPointF(50, 28), 22, 17), QColor(0xff, 0xa8, 0xc0), lw);
    shaded(p, ellipsePath(QPointF(54, 10), 6.5, 6.5), QColor(0xe0, 0x20, 0x3a), lw);
    shine(p, QPointF(42, 22), 6, 4, 0.7);
}

}  // namespace mc::prop
