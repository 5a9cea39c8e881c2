// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fruit and vegetables for the games.
#include "props/kit.h"

namespace mc::prop {

// Paints one fruit or vegetable per routine on a grid of about 0 to 100, with a scale the caller
// has already set. Most follow the same path: a shaded body, then details, stem and leaves, and a
// shine. The order matters wherever parts overlap, since each call paints over the one before. Pen
// and brush aren't put back, but watermelon, which moves the painter, restores it. The table in
// items.cpp looks these routines up by name.
void strawberry(QPainter& p, double lw) {
    QPainterPath b;
    b.moveTo(50, 92);
    b.cubicTo(20, 78, 10, 40, 30, 30);
    b.cubicTo(40, 25, 60, 25, 70, 30);
    b.cubicTo(90, 40, 80, 78, 50, 92);
    shaded(p, b, QColor(0xe8, 0x2f, 0x3c), lw);
    p.setPen(Qt::NoPen);
    const QPointF seeds[] = {{38, 45}, {50, 42}, {62, 45}, {32, 58}, {44, 56}, {56, 56},
                             {68, 58}, {38, 69}, {50, 68}, {62, 69}, {44, 80}, {56, 80}};
    for (const QPointF& s : seeds) {
        p.setBrush(QColor(0xff, 0xe0, 0x6a));
        p.drawEllipse(s, 2.2, 3.0);
    }
    for (int i = 0; i < 5; ++i) {
        // Leaf angles run from -166 to -14 degrees in steps of 38, symmetric about straight up.
        // The y radius is smaller than the x one and the tips are lowered by 12, so the crown lies
        // flat: the outer tips land near (24.4, 38.1) and (75.6, 38.1).
        const double a = rad(-90 + (i - 2) * 38);
        leaf(p, QPointF(50, 30), QPointF(50 + 24 * std::cos(a) * 1.1, 30 + 16 * std::sin(a) + 12), 6,
             lw * 0.8);
    }
    p.setPen(outlinePen(QColor(0x3e, 0x7a, 0x2c), lw * 1.6));
    p.drawLine(QPointF(50, 28), QPointF(54, 12));
    shine(p, QPointF(35, 44), 7, 10, 0.6);
}

void cherries(QPainter& p, double lw) {
    // The stalks are open curves and must not be filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath s1, s2;
    s1.moveTo(34, 64);
    s1.quadTo(38, 30, 58, 12);
    s2.moveTo(68, 58);
    s2.quadTo(66, 30, 58, 12);
    // Each stalk is a wide dark line with a narrower green one on top, which leaves a border of
    // 0.65 lw on either side. Both dark lines go first, so no border cuts across the point where
    // the stalks meet.
    p.setPen(outlinePen(QColor(0x3a, 0x5a, 0x20), lw * 2.4));
    p.drawPath(s1);
    p.drawPath(s2);
    p.setPen(outlinePen(QColor(0x6a, 0xa8, 0x3a), lw * 1.1));
    p.drawPath(s1);
    p.drawPath(s2);
    leaf(p, QPointF(58, 13), QPointF(84, 18), 8, lw);
    // The fruits follow the stalks and cover their lower ends.
    for (const QPointF c : {QPointF(33, 72), QPointF(67, 66)}) {
        shaded(p, ellipsePath(c, 19, 18), QColor(0xd4, 0x1f, 0x3a), lw);
        shine(p, c + QPointF(-7, -7), 5, 4, 0.85);
    }
}

// The colour comes from the caller, so the red and the green apple share this shape.
void apple(QPainter& p, double lw, const QColor& c) {
    QPainterPath a;
    a.moveTo(50, 30);
    // The outline starts and ends in the dip at (50, 30), and the second dip is at (50, 86).
    a.cubicTo(66, 18, 92, 26, 90, 54);
    a.cubicTo(88, 80, 68, 94, 50, 86);
    a.cubicTo(32, 94, 12, 80, 10, 54);
    a.cubicTo(8, 26, 34, 18, 50, 30);
    shaded(p, a, c, lw);
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 1.8));
    p.drawLine(QPointF(50, 31), QPointF(47, 12));
    leaf(p, QPointF(50, 22), QPointF(72, 10), 7, lw);
    shine(p, QPointF(30, 44), 8, 12, 0.7);
}

void berry(QPainter& p, double lw) {
    shaded(p, ellipsePath(QPointF(50, 56), 34, 33), QColor(0xc8, 0x24, 0x5a), lw);
    shine(p, QPointF(38, 44), 10, 8, 0.8);
    // Both leaves start at (50, 26), just inside the fruit's top at y 23, so they have to be
    // painted over it.
    leaf(p, QPointF(50, 26), QPointF(74, 8), 8, lw);
    leaf(p, QPointF(50, 26), QPointF(28, 12), 7, lw);
}

void blueberry(QPainter& p, double lw) {
    const QColor c(0x48, 0x5c, 0xc8);
    // Each berry is finished, crown and shine included, before the next one starts. The third one
    // therefore lies in front and overlaps the upper two.
    for (const QPointF b : {QPointF(32, 40), QPointF(68, 42), QPointF(50, 68)}) {
        shaded(p, ellipsePath(b, 22, 21), c, lw);
        // The little crown every blueberry wears.
        p.setPen(outlinePen(darker(c, 0.5), lw * 0.8));
        p.setBrush(darker(c, 0.25));
        p.drawPath(starPath(b + QPointF(2, -6), 5.5, 2.5));
        shine(p, b + QPointF(-8, -8), 5, 4, 0.7);
    }
}

void watermelon(QPainter& p, double lw) {
    QPainterPath rind;
    rind.moveTo(6, 36);
    // The sweep from 180 through another 180 degrees is the lower half of the circle, and it
    // starts right at the moveTo point. Rind, white and red all share the centre (50, 36), with
    // radii 44, 38 and 33, so a change to one rectangle must keep that centre.
    rind.arcTo(QRectF(6, -8, 88, 88), 180, 180);
    rind.closeSubpath();
    p.save();
    // Moves the whole slice down by 8, so its flat top lies at y 44 and its lowest point at 88.
    p.translate(0, 8);
    fillOutlined(p, rind, QColor(0x3e, 0x9a, 0x3a), QColor(0x1e, 0x50, 0x1c), lw);
    QPainterPath white;
    white.moveTo(12, 36);
    white.arcTo(QRectF(12, -2, 76, 76), 180, 180);
    white.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xf8, 0xd8));
    p.drawPath(white);
    QPainterPath red;
    red.moveTo(17, 36);
    red.arcTo(QRectF(17, 3, 66, 66), 180, 180);
    red.closeSubpath();
    p.setBrush(roundShade(red.boundingRect(), QColor(0xff, 0x8a, 0x90), QColor(0xf0, 0x44, 0x5a),
                          QColor(0xc8, 0x2a, 0x40)));
    p.drawPath(red);
    p.setBrush(QColor(0x2a, 0x1a, 0x1a));
    for (const QPointF s :
         {QPointF(34, 46), QPointF(50, 52), QPointF(66, 46), QPointF(42, 58), QPointF(58, 58)}) {
        p.save();
        p.translate(s);
        // A seed turns further the further it is from the middle: -24 degrees at x 34, none at 50
        // and 24 at 66.
        p.rotate((s.x() - 50) * 1.5);
        p.drawEllipse(QPointF(0, 0), 2.4, 3.8);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x1e, 0x50, 0x1c), lw));
    // The white layer covers the lower half of the line along the flat top, so the rind's outline
    // is drawn again.
    p.drawPath(rind);
    p.restore();
}

void grapes(QPainter& p, double lw) {
    const QColor c(0x8a, 0x4a, 0xc8);
    const QPointF g[] = {{30, 36}, {50, 34}, {70, 36}, {40, 52}, {60, 52},
                         {30, 66}, {70, 66}, {50, 68}, {40, 82}, {60, 82}};
    // The table goes from the top row to the bottom, so lower grapes overlap those above.
    for (const QPointF b : g) {
        shaded(p, ellipsePath(b, 12, 12), c, lw);
        shine(p, b + QPointF(-4, -4), 3.5, 3, 0.75);
    }
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 1.8));
    p.drawLine(QPointF(50, 24), QPointF(54, 8));
    leaf(p, QPointF(52, 18), QPointF(80, 12), 9, lw);
}

void carrot(QPainter& p, double lw) {
    // The leaf tips land at (58, 12), (72, 6) and (86, 12). They are painted before the root,
    // which hides the point they share.
    for (int i = -1; i <= 1; ++i)
        leaf(p, QPointF(64, 32), QPointF(72 + i * 14, 6 + std::abs(i) * 6), 6, lw, QColor(0x5a, 0xb8, 0x3e));
    QPainterPath c;
    c.moveTo(56, 24);
    c.cubicTo(70, 22, 80, 34, 72, 44);
    c.lineTo(20, 90);
    c.cubicTo(16, 92, 12, 88, 16, 84);
    c.closeSubpath();
    shaded(p, c, QColor(0xf4, 0x8a, 0x22), lw);
    p.setPen(outlinePen(darker(QColor(0xf4, 0x8a, 0x22), 0.4), lw * 0.7));
    p.drawLine(QPointF(44, 46), QPointF(52, 52));
    p.drawLine(QPointF(34, 60), QPointF(40, 66));
    p.drawLine(QPointF(56, 34), QPointF(62, 40));
}

}  // namespace mc::prop
