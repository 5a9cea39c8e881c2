// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The blocks that fall in Dodge.
#include "props.h"
#include "props/kit.h"

using namespace mc;
using namespace mc::prop;

namespace {

// Paints square blocks chosen by name and returns them as images. drawBlock opens a Box, hands its
// painter and line width to one routine, and returns what done() gives. The routines place their
// shapes on a grid of about 0 to 100 whatever the side and scale, and paint back to front, so a
// later call covers an earlier one. They share one painter and leave its pen and brush changed, so
// a step has to set what it needs before it draws. The names in knownBlock stand apart from the
// chain in drawBlock, so a new block goes into both.
void bevel(QPainter& p, const QRectF& r, double radius, const QColor& base, double lw) {
    QPainterPath b;
    b.addRoundedRect(r, radius, radius);
    // The gradient runs from corner to corner, so the light seems to come from the top left.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, lighter(base, 0.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 0.25));
    fillOutlined(p, b, g, darker(base, 0.65), lw);
}

void crate(QPainter& p, double lw) {
    const QColor wood(0xc8, 0x8a, 0x4a);
    const QRectF r(5, 5, 90, 90);
    bevel(p, r, 6, wood, lw);
    p.setPen(outlinePen(darker(wood, 0.35), lw * 0.6));
    // Plank seams at y 27.5, 50 and 72.5. They reach one unit under the frame on each side, so the
    // frame painted next hides their ends.
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(16, 5 + i * 22.5), QPointF(84, 5 + i * 22.5));
    QPainterPath frame;
    frame.addRoundedRect(r, 6, 6);
    QPainterPath inner;
    inner.addRect(QRectF(17, 17, 66, 66));
    // Cutting out the middle leaves a ring 12 wide, from 5 to 17, and keeps the planks in view.
    frame = frame.subtracted(inner);
    fillOutlined(p, frame, lighter(wood, 0.12), darker(wood, 0.6), lw);
    QPainterPath brace;
    brace.moveTo(17, 75);
    brace.lineTo(75, 17);
    brace.lineTo(83, 17);
    brace.lineTo(83, 25);
    brace.lineTo(25, 83);
    brace.lineTo(17, 83);
    brace.closeSubpath();
    fillOutlined(p, brace, lighter(wood, 0.12), darker(wood, 0.6), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x5a, 0x50));
    // 11 and 89 are the middle of the 12-wide frame, so a nail sits centred in each corner.
    for (const QPointF n : {QPointF(11, 11), QPointF(89, 11), QPointF(11, 89), QPointF(89, 89)})
        p.drawEllipse(n, 2.4, 2.4);
}

void stone(QPainter& p, double lw) {
    const QColor c(0x9a, 0xa0, 0xaa);
    QPainterPath s;
    const QPointF pts[] = {{12, 8}, {60, 5}, {92, 14}, {95, 56}, {88, 93}, {40, 95}, {6, 86}, {5, 40}};
    s.moveTo(pts[0]);
    // The bound has to match the eight points in pts.
    for (int i = 1; i < 8; ++i) s.lineTo(pts[i]);
    s.closeSubpath();
    QPainterPathStroker round;
    round.setWidth(10);
    round.setJoinStyle(Qt::RoundJoin);
    // The stroke is 10 wide and centred on the outline, so it adds 5 all round, and its round
    // joins soften the corners. The union makes one silhouette of stroke and fill.
    QPainterPath soft = s.united(round.createStroke(s)).simplified();
    QTransform t;
    // Shrinks the grown shape about the centre. The last call acts on a point first: x 0 becomes
    // -50, then -45, then 5. The outline that had grown to 0 and 100 is back within 5 to 95.
    t.translate(50, 50);
    t.scale(0.9, 0.9);
    t.translate(-50, -50);
    soft = t.map(soft);
    shaded(p, soft, c, lw);
    p.setPen(outlinePen(darker(c, 0.45), lw * 0.7));
    // The cracks are open paths, and drawPath would fill them if a brush were still set.
    p.setBrush(Qt::NoBrush);
    QPainterPath crack;
    crack.moveTo(30, 20);
    crack.lineTo(40, 36);
    crack.lineTo(34, 48);
    crack.lineTo(46, 60);
    p.drawPath(crack);
    crack = QPainterPath();
    crack.moveTo(78, 62);
    crack.lineTo(66, 72);
    crack.lineTo(70, 84);
    p.drawPath(crack);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0xb8, 0x4a, 220));
    p.drawEllipse(QPointF(24, 84), 12, 6);
    p.drawEllipse(QPointF(36, 88), 9, 4);
    shine(p, QPointF(30, 24), 14, 7, 0.45);
}

void ice(QPainter& p, double lw) {
    const QRectF r(5, 5, 90, 90);
    QPainterPath b;
    b.addRoundedRect(r, 10, 10);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // The alpha values stay below 255, so whatever lies behind the block shows through a little.
    g.setColorAt(0, QColor(0xe8, 0xf8, 0xff, 235));
    g.setColorAt(0.5, QColor(0xa8, 0xdc, 0xf8, 225));
    g.setColorAt(1, QColor(0x6a, 0xb0, 0xe0, 235));
    fillOutlined(p, b, g, QColor(0x2a, 0x6a, 0xa0), lw);
    QPainterPath face;
    face.addRoundedRect(QRectF(16, 16, 68, 68), 6, 6);
    p.setPen(outlinePen(QColor(255, 255, 255, 170), lw * 0.8));
    // Without a brush the inner face is a bare ring and the gradient below stays visible.
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    p.setPen(outlinePen(QColor(255, 255, 255, 230), lw * 1.6));
    p.drawLine(QPointF(24, 34), QPointF(36, 22));
    p.drawLine(QPointF(24, 48), QPointF(50, 22));
    p.setPen(outlinePen(QColor(0x5a, 0x9a, 0xd0, 160), lw * 0.6));
    p.drawLine(QPointF(58, 70), QPointF(70, 58));
    p.drawLine(QPointF(64, 76), QPointF(76, 64));
}

void gift(QPainter& p, double lw, const QColor& box, const QColor& ribbon) {
    bevel(p, QRectF(7, 22, 86, 72), 5, box, lw);
    // The lid goes on after the box and covers its top edge: it spans y 18 to 38, and the box
    // starts at 22.
    bevel(p, QRectF(3, 18, 94, 20), 4, lighter(box, 0.1), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    p.drawRect(QRectF(42, 18, 16, 76));
    p.setPen(outlinePen(darker(ribbon, 0.5), lw * 0.7));
    p.drawLine(QPointF(42, 19), QPointF(42, 93));
    p.drawLine(QPointF(58, 19), QPointF(58, 93));
    // s mirrors the loop about x 50: the first control point lies at 40 for the left loop and at
    // 60 for the right one.
    for (int s : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(50, 18);
        loop.cubicTo(50 + s * 10, 0, 50 + s * 34, 2, 50 + s * 24, 18);
        loop.closeSubpath();
        shaded(p, loop, ribbon, lw);
    }
    // The knot comes after both loops, to hide the point where they meet.
    shaded(p, ellipsePath(QPointF(50, 17), 7, 6), ribbon, lw);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.6));
    for (const QPointF d : {QPointF(22, 52), QPointF(74, 66), QPointF(24, 80), QPointF(76, 44)})
        p.drawEllipse(d, 3.5, 3.5);
}

void brick(QPainter& p, double lw) {
    const QColor mortar(0xe8, 0xd8, 0xc4), b(0xc8, 0x52, 0x3a);
    bevel(p, QRectF(5, 5, 90, 90), 4, mortar, lw);
    for (int row = 0; row < 4; ++row) {
        const double y = 8 + row * 21.5;
        // Odd rows shift left by 21 so that the joints don't line up. Their bricks start at -13,
        // 29.5 and 72, and the clip below cuts the outer two to widths of 19 and 20.
        const double off = (row % 2) ? -21 : 0;
        for (int i = 0; i < 3; ++i) {
            QRectF r(8 + off + i * 42.5, y, 40, 18.5);
            r = r.intersected(QRectF(8, 8, 84, 84));
            // In even rows the third brick would start at 93, past the limit of 92, so the
            // intersection is empty and it is skipped.
            if (r.width() < 4) continue;
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, lighter(b, 0.2));
            g.setColorAt(1, darker(b, 0.2));
            p.setPen(outlinePen(darker(b, 0.45), lw * 0.5));
            p.setBrush(g);
            p.drawRoundedRect(r, 2.5, 2.5);
        }
    }
}

void jelly(QPainter& p, double lw) {
    const QColor c(0x6a, 0xd0, 0x8a);
    QPainterPath j;
    j.moveTo(12, 92);
    j.lineTo(88, 92);
    j.cubicTo(96, 92, 94, 60, 90, 20);
    j.cubicTo(88, 8, 12, 8, 10, 20);
    // The last curve ends on the starting point, so the outline needs no closeSubpath.
    j.cubicTo(6, 60, 4, 92, 12, 92);
    QLinearGradient g(0, 10, 0, 92);
    g.setColorAt(0, withAlpha(lighter(c, 0.45), 0.93));
    g.setColorAt(1, withAlpha(darker(c, 0.15), 0.95));
    fillOutlined(p, j, g, darker(c, 0.6), lw);
    p.setPen(outlinePen(QColor(255, 255, 255, 200), lw * 1.8));
    p.drawLine(QPointF(20, 28), QPointF(20, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(38, 54), 4, 5);
    p.drawEllipse(QPointF(62, 54), 4, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(37, 52), 1.5, 1.5);
    p.drawEllipse(QPointF(61, 52), 1.5, 1.5);
    smile(p, QPointF(44, 66), QPointF(50, 71), QPointF(56, 66), lw * 0.7);
}

void hay(QPainter& p, double lw) {
    const QColor c(0xe8, 0xc8, 0x5a);
    bevel(p, QRectF(5, 8, 90, 86), 12, c, lw);
    p.setPen(outlinePen(darker(c, 0.3), lw * 0.5));
    // The seed is a constant, so nothing the caller passes changes how the straws lie.
    Rng r(11);
    for (int i = 0; i < 26; ++i) {
        const double x = r.range(12, 88), y = r.range(14, 88);
        // The angle is in radians, at most about 29 degrees either way, so the straws lie mostly
        // flat.
        const double a = r.range(-0.5, 0.5);
        p.drawLine(QPointF(x, y), QPointF(x + 9 * std::cos(a), y + 9 * std::sin(a)));
    }
    // The two strings come last, so they run over the straws.
    p.setPen(outlinePen(QColor(0x8a, 0x3a, 0x2a), lw * 2.2));
    p.drawLine(QPointF(32, 8), QPointF(32, 94));
    p.drawLine(QPointF(68, 8), QPointF(68, 94));
}

}  // namespace

// The match is exact and case-sensitive. drawBlock doesn't ask this function, so checking a name
// is up to the caller.
bool knownBlock(const QString& kind) {
    static const QStringList k = {"crate", "stone", "ice", "gift", "brick", "jelly", "hay"};
    return k.contains(kind);
}

// Hay is the final branch, so a name that isn't in the chain is drawn as hay and no error is
// reported. Of all the blocks, only the gift looks at the Look, and takes its box and ribbon
// colours from the species.
QImage drawBlock(const QString& kind, const Look& look, int side, int scale) {
    Box b(side, scale);
    QPainter& p = b.p;
    if (kind == "crate")
        crate(p, b.lw);
    else if (kind == "stone")
        stone(p, b.lw);
    else if (kind == "ice")
        ice(p, b.lw);
    else if (kind == "gift")
        gift(p, b.lw, look.species == "frog" ? QColor(0xb8, 0x6a, 0xe0) : QColor(0x3a, 0xb8, 0xb0),
             look.species == "frog" ? QColor(0xff, 0xd0, 0x3a) : QColor(0xe8, 0x3a, 0x4a));
    else if (kind == "brick")
        brick(p, b.lw);
    else if (kind == "jelly")
        jelly(p, b.lw);
    else
        hay(p, b.lw);
    return b.done();
}
