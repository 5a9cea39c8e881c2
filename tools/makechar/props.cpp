/*
 * Paints the small game pictures and the hatching egg, each from scratch at the size asked for.
 * Most draw functions make a Box, pick a painting routine by name or index and return the image
 * from done(); the egg sets up its own image because its canvas need not be square. The routines
 * share the Box's painter, so they set the pen and brush they need, and later shapes cover earlier
 * ones, which makes the drawing order part of the picture. Item names go through one table that
 * serves both the check and the drawing.
 */
#include "props.h"

#include "creature.h"
#include "paint.h"

#include <QHash>
#include <algorithm>
#include <functional>

using namespace mc;

namespace {

// Props are drawn in a 100 x 100 box and scaled to the requested size; lw is the outline width
// in those box units, chosen so the outline stays about the same on screen at any size.
struct Box {
    QImage img;
    QPainter p;
    double lw;
    explicit Box(int side) : img(side, side, QImage::Format_ARGB32_Premultiplied)
    {
        // A new QImage holds undefined pixels, so it has to be cleared before the painter starts.
        img.fill(Qt::transparent);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 100.0, side / 100.0);
        // In pixels the width is 1.3 + side / 55, and the rest turns it into box units. A side of
        // 60 gives about 2.4 pixels, or 4 units; a side of 21 gives about 1.7 pixels, or 8 units.
        // The side must be above zero, as it is the divisor.
        lw = (1.3 + side / 55.0) * 100.0 / side;
    }
    QImage done()
    {
        // Painting must be finished before the image is handed out. After this p draws nothing
        // more, so one Box yields one picture.
        p.end();
        return img;
    }
};

const QColor kInk(0x3a, 0x24, 0x1c);

// Mixes towards a deep brown rather than black, which keeps shades and outlines warm. t runs from
// 0, the colour itself, to 1, the full brown.
QColor darker(const QColor& c, double t = 0.45) { return mix(c, QColor(0x2a, 0x14, 0x10), t); }
QColor lighter(const QColor& c, double t = 0.45) { return mix(c, Qt::white, t); }

void shaded(QPainter& p, const QPainterPath& path, const QColor& base, double lw, const QColor& line = QColor())
{
    // Without a valid line colour the outline is derived from the base, so one colour is enough
    // for a whole shape. With lw above zero this leaves the painter with no brush and the outline
    // pen set, so callers must choose their own before drawing on.
    fillOutlined(p, path, roundShade(path.boundingRect(), lighter(base, 0.45), base, darker(base, 0.3)),
                 line.isValid() ? line : darker(base, 0.65), lw);
}

QPainterPath leafPath(QPointF base, QPointF tip, double width)
{
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    // The control points lie this far to either side of the middle of the leaf. A quadratic curve
    // reaches half way to its control point, so the leaf ends up as wide as the width given: 28
    // means 28 units across. Base and tip must differ, or the division by len has no usable
    // result.
    const QPointF nn = n / len * width;
    QPainterPath l;
    l.moveTo(base);
    l.quadTo(base + d * 0.5 + nn, tip);
    l.quadTo(base + d * 0.5 - nn, base);
    return l;
}

void leaf(QPainter& p, QPointF base, QPointF tip, double width, double lw, QColor c = QColor(0x5c, 0xb8, 0x45))
{
    shaded(p, leafPath(base, tip, width), c, lw);
    p.setPen(outlinePen(darker(c, 0.4), lw * 0.5));
    // The vein stops at four fifths of the length, so it does not run into the pointed tip.
    p.drawLine(base, base + (tip - base) * 0.8);
}

void shine(QPainter& p, QPointF c, double rx, double ry, double a = 0.7) { gloss(p, c, rx, ry, a); }

// ---- Treats and toys --------------------------------------------------------------------------

void strawberry(QPainter& p, double lw)
{
    QPainterPath b;
    b.moveTo(50, 92);
    b.cubicTo(20, 78, 10, 40, 30, 30);
    b.cubicTo(40, 25, 60, 25, 70, 30);
    b.cubicTo(90, 40, 80, 78, 50, 92);
    shaded(p, b, QColor(0xe8, 0x2f, 0x3c), lw);
    p.setPen(Qt::NoPen);
    const QPointF seeds[] = {{38, 45}, {50, 42}, {62, 45}, {32, 58}, {44, 56}, {56, 56}, {68, 58},
                             {38, 69}, {50, 68}, {62, 69}, {44, 80}, {56, 80}};
    for (const QPointF& s : seeds) {
        p.setBrush(QColor(0xff, 0xe0, 0x6a));
        p.drawEllipse(s, 2.2, 3.0);
    }
    for (int i = 0; i < 5; ++i) {
        // The angles run from -166 to -14 degrees in steps of 38. The added 12 pulls the tips
        // down: the middle leaf ends at (50, 26), the outer two near (24, 38) and (76, 38), so
        // they droop over the fruit.
        const double a = rad(-90 + (i - 2) * 38);
        leaf(p, QPointF(50, 30), QPointF(50 + 24 * std::cos(a) * 1.1, 30 + 16 * std::sin(a) + 12), 6, lw * 0.8);
    }
    p.setPen(outlinePen(QColor(0x3e, 0x7a, 0x2c), lw * 1.6));
    p.drawLine(QPointF(50, 28), QPointF(54, 12));
    shine(p, QPointF(35, 44), 7, 10, 0.6);
}

void cherries(QPainter& p, double lw)
{
    // The stalks are open curves; with a brush set, drawPath would fill the area between each
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath s1, s2;
    s1.moveTo(34, 64);
    s1.quadTo(38, 30, 58, 12);
    s2.moveTo(68, 58);
    s2.quadTo(66, 30, 58, 12);
    // Each stalk is stroked twice on the same path, first wide and dark, then narrow and light.
    // The difference between 2.4 and 1.1 leaves a dark edge of 0.65 lw on both sides.
    p.setPen(outlinePen(QColor(0x3a, 0x5a, 0x20), lw * 2.4));
    p.drawPath(s1);
    p.drawPath(s2);
    p.setPen(outlinePen(QColor(0x6a, 0xa8, 0x3a), lw * 1.1));
    p.drawPath(s1);
    p.drawPath(s2);
    leaf(p, QPointF(58, 13), QPointF(84, 18), 8, lw);
    // The fruits come last because they hide the lower ends of the stalks, which lie inside them.
    for (const QPointF c : {QPointF(33, 72), QPointF(67, 66)}) {
        shaded(p, ellipsePath(c, 19, 18), QColor(0xd4, 0x1f, 0x3a), lw);
        shine(p, c + QPointF(-7, -7), 5, 4, 0.85);
    }
}

void apple(QPainter& p, double lw, const QColor& c = QColor(0xe4, 0x3a, 0x32))
{
    QPainterPath a;
    // The path starts and ends in the dip at the top, (50, 30), and passes a second dip at (50,
    // 86); these two points give the apple its shape.
    a.moveTo(50, 30);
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

void berry(QPainter& p, double lw)
{
    shaded(p, ellipsePath(QPointF(50, 56), 34, 33), QColor(0xc8, 0x24, 0x5a), lw);
    shine(p, QPointF(38, 44), 10, 8, 0.8);
    leaf(p, QPointF(50, 26), QPointF(74, 8), 8, lw);
    leaf(p, QPointF(50, 26), QPointF(28, 12), 7, lw);
}

void blueberry(QPainter& p, double lw)
{
    const QColor c(0x48, 0x5c, 0xc8);
    // The list is in painting order: the lower berry comes last and overlaps the two behind it.
    for (const QPointF b : {QPointF(32, 40), QPointF(68, 42), QPointF(50, 68)}) {
        shaded(p, ellipsePath(b, 22, 21), c, lw);
        // The little crown every blueberry wears.
        p.setPen(outlinePen(darker(c, 0.5), lw * 0.8));
        p.setBrush(darker(c, 0.25));
        p.drawPath(starPath(b + QPointF(2, -6), 5.5, 2.5));
        shine(p, b + QPointF(-8, -8), 5, 4, 0.7);
    }
}

void fly(QPainter& p, double lw)
{
    p.setPen(outlinePen(kInk, lw * 0.8));
    // An alpha of 200 out of 255 lets the background show through the wings. They are drawn before
    // the body, which covers their inner ends.
    p.setBrush(QColor(0xdd, 0xf2, 0xff, 200));
    p.drawEllipse(QPointF(28, 30), 20, 13);
    p.drawEllipse(QPointF(72, 30), 20, 13);
    shaded(p, ellipsePath(QPointF(50, 60), 24, 26), QColor(0x3a, 0x4a, 0x6a), lw);
    p.setPen(outlinePen(QColor(0x6a, 0x7e, 0xa8), lw));
    p.drawLine(QPointF(32, 66), QPointF(68, 66));
    p.drawLine(QPointF(35, 76), QPointF(65, 76));
    // s mirrors the eyes to x = 39 and x = 61. The pupil offset of 2 is not mirrored, so both
    // pupils move the same way and the fly looks to one side.
    for (int s : {-1, 1}) {
        fillOutlined(p, ellipsePath(QPointF(50 + s * 11, 46), 10, 10), QColor(0xff, 0xff, 0xff), kInk, lw * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(50 + s * 11 + 2, 47), 5, 5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50 + s * 11 + 0.5, 45), 1.8, 1.8);
    }
}

void cupcake(QPainter& p, double lw)
{
    QPainterPath w;
    w.moveTo(22, 56);
    w.lineTo(78, 56);
    w.lineTo(70, 92);
    w.lineTo(30, 92);
    w.closeSubpath();
    shaded(p, w, QColor(0x6c, 0xb8, 0xe8), lw);
    p.setPen(outlinePen(QColor(0x3a, 0x7a, 0xb0), lw * 0.7));
    for (int i = 1; i < 5; ++i) {
        // The pleats split the top edge into fifths of 11.2 and the bottom edge into fifths of 8,
        // so they lean inwards with the sides: the first goes from x = 33.2 to 38, the last from
        // 66.8 to 62.
        const double x = 22 + i * 11.2;
        p.drawLine(QPointF(x, 58), QPointF(30 + i * 8, 90));
    }
    QPainterPath f;
    f.moveTo(16, 58);
    f.cubicTo(8, 44, 24, 36, 30, 38);
    f.cubicTo(28, 24, 46, 18, 52, 24);
    f.cubicTo(60, 16, 78, 22, 72, 36);
    f.cubicTo(86, 36, 92, 50, 84, 58);
    f.closeSubpath();
    shaded(p, f, QColor(0xff, 0x9e, 0xc8), lw);
    p.setPen(outlinePen(QColor(0xd0, 0x5e, 0x94), lw * 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath sw;
    sw.moveTo(26, 50);
    sw.quadTo(50, 58, 74, 48);
    p.drawPath(sw);
    const QColor sprinkle[] = {QColor(0xff, 0xe0, 0x4a), QColor(0x6a, 0xd0, 0xff), QColor(0x8a, 0xe0, 0x6a),
                               QColor(0xff, 0xff, 0xff)};
    const QLineF bits[] = {{30, 46, 34, 43}, {44, 36, 48, 38}, {62, 34, 60, 38}, {72, 46, 76, 44}, {52, 48, 56, 46}};
    // There are five sprinkles and four colours, so the index wraps and the last one takes the
    // first colour again.
    for (int i = 0; i < 5; ++i) {
        p.setPen(outlinePen(sprinkle[i % 4], lw * 1.1));
        p.drawLine(bits[i]);
    }
    shaded(p, ellipsePath(QPointF(52, 18), 8, 8), QColor(0xe0, 0x20, 0x3a), lw);
    shine(p, QPointF(49, 15), 2.5, 2, 0.9);
}

void watermelon(QPainter& p, double lw)
{
    QPainterPath rind;
    rind.moveTo(6, 36);
    // Qt counts arc angles counter-clockwise from three o'clock, so starting at 180 and sweeping
    // 180 follows the lower half from left to right. Rind, white and red use this with smaller and
    // smaller circles round the same centre, (50, 36), which makes even bands.
    rind.arcTo(QRectF(6, -8, 88, 88), 180, 180);
    rind.closeSubpath();
    p.save();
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
    p.setBrush(roundShade(red.boundingRect(), QColor(0xff, 0x8a, 0x90), QColor(0xf0, 0x44, 0x5a), QColor(0xc8, 0x2a, 0x40)));
    p.drawPath(red);
    p.setBrush(QColor(0x2a, 0x1a, 0x1a));
    for (const QPointF s : {QPointF(34, 46), QPointF(50, 52), QPointF(66, 46), QPointF(42, 58), QPointF(58, 58)}) {
        p.save();
        p.translate(s);
        // The seeds turn according to their distance from the middle: the one at x = 34 by -24
        // degrees, its mirror at x = 66 by 24.
        p.rotate((s.x() - 50) * 1.5);
        p.drawEllipse(QPointF(0, 0), 2.4, 3.8);
        p.restore();
    }
    // The white and red layers share the straight top edge with the rind and cover the inner half
    // of its outline there, so the outline is drawn once more on top.
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x1e, 0x50, 0x1c), lw));
    p.drawPath(rind);
    p.restore();
}

void grapes(QPainter& p, double lw)
{
    const QColor c(0x8a, 0x4a, 0xc8);
    // Listed from top to bottom, so each lower row of grapes overlaps the one above it.
    const QPointF g[] = {{30, 36}, {50, 34}, {70, 36}, {40, 52}, {60, 52}, {30, 66}, {70, 66}, {50, 68}, {40, 82}, {60, 82}};
    for (const QPointF b : g) {
        shaded(p, ellipsePath(b, 12, 12), c, lw);
        shine(p, b + QPointF(-4, -4), 3.5, 3, 0.75);
    }
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 1.8));
    p.drawLine(QPointF(50, 24), QPointF(54, 8));
    leaf(p, QPointF(52, 18), QPointF(80, 12), 9, lw);
}

void donut(QPainter& p, double lw)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 54), 40, 34);
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 52), 13, 10);
    // Subtracting the hole leaves it transparent, so whatever lies behind the picture shows
    // through.
    ring = ring.subtracted(hole);
    shaded(p, ring, QColor(0xe0, 0xa8, 0x5a), lw);
    QPainterPath icingShape;
    icingShape.addEllipse(QPointF(50, 51), 35, 28);
    // Wavy drip edge below.
    QPainterPath drips;
    drips.moveTo(15, 52);
    // Seven arcs of 10 units run from x = 15 to x = 85. The control points alternate between 68
    // and 74, which makes every second drip longer.
    for (int i = 0; i < 7; ++i) {
        const double x = 15 + i * 10;
        drips.quadTo(x + 5, 68 + (i % 2) * 6, x + 10, 58);
    }
    drips.lineTo(85, 40);
    drips.lineTo(15, 40);
    drips.closeSubpath();
    // Cutting the drips against dough and icing together keeps them from hanging outside the
    // donut. At this point icingShape still fills the hole, so the hole has to be taken out
    // afterwards, on the next line.
    icingShape = icingShape.united(drips.intersected(ring.united(icingShape)));
    icingShape = icingShape.subtracted(hole);
    fillOutlined(p, icingShape, roundShade(icingShape.boundingRect(), QColor(0xff, 0xc8, 0xe4), QColor(0xf4, 0x7e, 0xb8), QColor(0xd0, 0x50, 0x90)),
                 QColor(0xa0, 0x30, 0x6a), lw * 0.8);
    const QColor sprinkle[] = {QColor(0xff, 0xf0, 0x5a), QColor(0x6a, 0xd0, 0xff), QColor(0xff, 0xff, 0xff), QColor(0x7a, 0xe0, 0x6a)};
    const QLineF bits[] = {{28, 40, 32, 37}, {44, 30, 49, 31}, {64, 34, 68, 37}, {74, 50, 76, 54}, {24, 56, 28, 58}, {58, 68, 62, 66}, {40, 66, 44, 68}};
    for (int i = 0; i < 7; ++i) {
        p.setPen(outlinePen(sprinkle[i % 4], lw * 1.1));
        p.drawLine(bits[i]);
    }
    // The icing outline runs round the hole as well, so the hole's edge is drawn again here in the
    // dark dough colour.
    p.setPen(outlinePen(darker(QColor(0xe0, 0xa8, 0x5a), 0.65), lw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hole);
}

void mushroom(QPainter& p, double lw)
{
    QPainterPath stalk;
    stalk.moveTo(38, 52);
    stalk.quadTo(34, 86, 40, 90);
    stalk.lineTo(60, 90);
    stalk.quadTo(66, 86, 62, 52);
    stalk.closeSubpath();
    shaded(p, stalk, QColor(0xf6, 0xea, 0xd4), lw, QColor(0x7a, 0x5a, 0x3a));
    // The cap is drawn after the stalk and reaches down to y = 60 in the middle, so it hides the
    // stalk's top edge at 52.
    QPainterPath cap;
    cap.moveTo(8, 56);
    cap.cubicTo(8, 18, 92, 18, 92, 56);
    cap.quadTo(50, 64, 8, 56);
    shaded(p, cap, QColor(0xe8, 0x3a, 0x3a), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xfa, 0xf0));
    for (const QPointF s : {QPointF(30, 42), QPointF(52, 32), QPointF(72, 44), QPointF(48, 50), QPointF(20, 52)})
        p.drawEllipse(s, 6, 5);
    // A small face makes it a toy rather than a toadstool.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(45, 72), 2.4, 3.2);
    p.drawEllipse(QPointF(55, 72), 2.4, 3.2);
    p.setPen(outlinePen(kInk, lw * 0.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(46, 79);
    m.quadTo(50, 82, 54, 79);
    p.drawPath(m);
}

void ball(QPainter& p, double lw, const QColor& c)
{
    const QPointF ctr(50, 52);
    const QPainterPath b = ellipsePath(ctr, 40, 40);
    // A width of 0 means fill only. The outline waits until the bands and the shading are on, as
    // they would cover its inner half.
    fillOutlined(p, b, QColor(0xff, 0xfa, 0xf0), darker(c, 0.6), 0);
    p.save();
    p.setClipPath(b);
    p.setPen(Qt::NoPen);
    const QColor bands[] = {c, QColor(0xff, 0xd8, 0x3a), QColor(0x4a, 0x9a, 0xe8)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath seg;
        seg.moveTo(ctr);
        // Each coloured band is a 60 degree slice and the slices start 120 degrees apart, so three
        // cream slices of the same size stay visible between them.
        seg.arcTo(QRectF(10, 12, 80, 80), 90 + i * 120, 60);
        seg.closeSubpath();
        p.setBrush(bands[i]);
        p.drawPath(seg);
    }
    // One gradient lights and shades the whole ball over the bands: faint white at the upper left,
    // clear at 60 percent of the radius, then darker towards the far side.
    QRadialGradient g(QPointF(36, 36), 60);
    g.setColorAt(0, QColor(255, 255, 255, 60));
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

void leafItem(QPainter& p, double lw)
{
    const QColor c(0x6c, 0xc0, 0x4a);
    const QPainterPath l = leafPath(QPointF(16, 86), QPointF(86, 14), 28);
    shaded(p, l, c, lw);
    p.setPen(outlinePen(darker(c, 0.35), lw * 0.7));
    p.drawLine(QPointF(16, 86), QPointF(78, 22));
    for (int i = 1; i <= 4; ++i) {
        // The side veins start along the diagonal, from (29, 73) for i = 1 to (68, 34) for i = 4,
        // and each point sends one vein upwards and one to the right.
        const QPointF a(16 + i * 13, 86 - i * 13);
        p.drawLine(a, a + QPointF(-4, -14));
        p.drawLine(a, a + QPointF(14, 4));
    }
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 1.4));
    p.drawLine(QPointF(16, 86), QPointF(8, 94));
    // A dew drop.
    fillOutlined(p, ellipsePath(QPointF(60, 52), 6, 6), QColor(0xd8, 0xf2, 0xff, 220), QColor(0x3a, 0x8a, 0xc0), lw * 0.6);
    shine(p, QPointF(58, 50), 2, 2, 1);
}

void starItem(QPainter& p, double lw)
{
    const QPainterPath s = starPath(QPointF(50, 54), 44, 21);
    // The stroke is 8 wide and centred on the edge, so joining it to the star adds 4 units all
    // round and rounds the corners. simplified() melts both into a single outline; otherwise inner
    // edges of the stroke could be drawn too.
    QPainterPathStroker round;
    round.setWidth(8);
    round.setJoinStyle(Qt::RoundJoin);
    const QPainterPath soft = s.united(round.createStroke(s)).simplified();
    shaded(p, soft, QColor(0xff, 0xc8, 0x2a), lw, QColor(0xa8, 0x6a, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(42, 54), 3, 4);
    p.drawEllipse(QPointF(58, 54), 3, 4);
    p.setBrush(QColor(0xff, 0x8a, 0x8a, 160));
    p.drawEllipse(QPointF(35, 62), 4, 2.5);
    p.drawEllipse(QPointF(65, 62), 4, 2.5);
    p.setPen(outlinePen(kInk, lw * 0.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(45, 62);
    m.quadTo(50, 67, 55, 62);
    p.drawPath(m);
}

void acorn(QPainter& p, double lw)
{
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
    shaded(p, cap, QColor(0x8a, 0x5a, 0x2e), lw);
    p.save();
    // The crossing lines run well past the cap, and the clip trims them to its shape. The restore
    // below lifts the clip before the stalk is drawn, which sticks out of the cap.
    p.setClipPath(cap);
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a, 180), lw * 0.5));
    for (int i = -4; i <= 4; ++i) {
        p.drawLine(QPointF(50 + i * 10 - 20, 20), QPointF(50 + i * 10 + 20, 56));
        p.drawLine(QPointF(50 + i * 10 + 20, 20), QPointF(50 + i * 10 - 20, 56));
    }
    p.restore();
    p.setPen(outlinePen(QColor(0x5a, 0x36, 0x1a), lw * 2));
    p.drawLine(QPointF(50, 27), QPointF(53, 12));
    shine(p, QPointF(36, 62), 5, 9, 0.6);
}

void cheese(QPainter& p, double lw)
{
    QPainterPath w;
    w.moveTo(8, 76);
    w.lineTo(92, 76);
    w.lineTo(92, 40);
    w.lineTo(20, 24);
    w.closeSubpath();
    shaded(p, w, QColor(0xff, 0xcc, 0x3a), lw, QColor(0x9a, 0x6a, 0x10));
    QPainterPath top;
    top.moveTo(8, 76);
    top.lineTo(20, 24);
    top.lineTo(92, 40);
    // This triangle is the lighter upper face; the part of the wedge left uncovered below it keeps
    // the base colour and reads as the cut side.
    top.lineTo(8, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe4, 0x7a));
    p.drawPath(top);
    p.setBrush(QColor(0xe0, 0xa0, 0x22));
    for (const QPointF h : {QPointF(58, 62), QPointF(78, 54), QPointF(36, 66), QPointF(84, 68)})
        p.drawEllipse(h, 5, 4);
    p.drawEllipse(QPointF(40, 42), 4, 2.4);
    // The lighter face has covered the inner half of the outline, so the wedge is outlined again,
    // and the line between the two faces is added.
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(QColor(0x9a, 0x6a, 0x10), lw));
    p.drawPath(w);
    p.drawLine(QPointF(8, 76), QPointF(92, 40));
}

void carrot(QPainter& p, double lw)
{
    // The three leaf tips land at (58, 12), (72, 6) and (86, 12). The root is drawn afterwards and
    // hides the point where they meet.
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

void cookie(QPainter& p, double lw)
{
    QPainterPath c;
    for (int i = 0; i <= 36; ++i) {
        const double a = rad(i * 10.0);
        // Every third point sits at radius 38.5 instead of 41, which gives the edge twelve small
        // dents. The point for i = 36 falls on the first one again, so the outline meets itself.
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
    // The fixed seed turns each chip by the same angle on every run, so the cookie does not change
    // between builds or between calls.
    Rng r(7);
    for (const QPointF ch : chips) {
        p.save();
        p.translate(ch);
        p.rotate(r.range(0, 90));
        p.drawRoundedRect(QRectF(-4, -3.5, 8, 7), 2.5, 2.5);
        p.restore();
    }
    shine(p, QPointF(34, 30), 9, 5, 0.45);
}

void icecream(QPainter& p, double lw)
{
    QPainterPath cone;
    cone.moveTo(26, 50);
    cone.lineTo(74, 50);
    cone.lineTo(50, 96);
    cone.closeSubpath();
    shaded(p, cone, QColor(0xe8, 0xb0, 0x62), lw);
    p.save();
    // The waffle lines are longer than the cone and are cut to it by the clip. The clip must be
    // gone before the scoops, which are wider than the cone, are drawn.
    p.setClipPath(cone);
    p.setPen(outlinePen(QColor(0xb0, 0x76, 0x30), lw * 0.6));
    for (int i = -3; i <= 3; ++i) {
        p.drawLine(QPointF(50 + i * 12, 50), QPointF(50 + i * 12 + 30, 100));
        p.drawLine(QPointF(50 + i * 12, 50), QPointF(50 + i * 12 - 30, 100));
    }
    p.restore();
    // Built from the bottom up: the lower scoop hides the cone's top edge, the upper scoop sits on
    // it and the cherry comes last.
    shaded(p, ellipsePath(QPointF(50, 46), 27, 16), QColor(0xa8, 0xe8, 0xc8), lw);
    shaded(p, ellipsePath(QPointF(50, 28), 22, 17), QColor(0xff, 0xa8, 0xc0), lw);
    shaded(p, ellipsePath(QPointF(54, 10), 6.5, 6.5), QColor(0xe0, 0x20, 0x3a), lw);
    shine(p, QPointF(42, 22), 6, 4, 0.7);
}

void fish(QPainter& p, double lw)
{
    const QColor c(0x5a, 0xa8, 0xe8);
    // The tail begins at x = 70 while the body reaches 76, so drawing the body second hides the
    // joint.
    QPainterPath tail;
    tail.moveTo(70, 50);
    tail.lineTo(94, 32);
    tail.quadTo(88, 50, 94, 68);
    tail.closeSubpath();
    shaded(p, tail, darker(c, 0.15), lw);
    QPainterPath body;
    body.moveTo(8, 50);
    body.cubicTo(20, 24, 60, 22, 76, 50);
    body.cubicTo(60, 78, 20, 76, 8, 50);
    shaded(p, body, c, lw);
    p.setPen(outlinePen(darker(c, 0.4), lw * 0.7));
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

void bone(QPainter& p, double lw)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(24, 42, 52, 16), 6, 6);
    // Joining the knobs to the shaft before painting gives one outline round the whole bone, with
    // no lines where the parts overlap.
    for (const QPointF k : {QPointF(20, 40), QPointF(20, 60), QPointF(80, 40), QPointF(80, 60)})
        b = b.united(ellipsePath(k, 11, 11));
    p.save();
    // Moving the centre to the origin, turning and moving back makes the bone turn round the
    // middle of the box. A negative angle lifts its right end.
    p.translate(50, 50);
    p.rotate(-30);
    p.translate(-50, -50);
    shaded(p, b, QColor(0xfa, 0xf2, 0xe2), lw, QColor(0x8a, 0x6a, 0x4a));
    p.restore();
}

using ItemFn = std::function<void(QPainter&, double, const Look&)>;
// The names that may stand for items in a look, each with its routine. knownItem and drawItem both
// read this table, so adding an entry here makes a new item pass the check and be drawn. The table
// is built on the first call and kept; the look is passed along for routines that take a colour
// from it, as the ball does.
const QHash<QString, ItemFn>& items()
{
    static const QHash<QString, ItemFn> table = {
        {"strawberry", [](QPainter& p, double lw, const Look&) { strawberry(p, lw); }},
        {"cherries", [](QPainter& p, double lw, const Look&) { cherries(p, lw); }},
        {"apple", [](QPainter& p, double lw, const Look&) { apple(p, lw); }},
        {"greenapple", [](QPainter& p, double lw, const Look&) { apple(p, lw, QColor(0x8c, 0xd0, 0x3a)); }},
        {"berry", [](QPainter& p, double lw, const Look&) { berry(p, lw); }},
        {"blueberry", [](QPainter& p, double lw, const Look&) { blueberry(p, lw); }},
        {"fly", [](QPainter& p, double lw, const Look&) { fly(p, lw); }},
        {"cupcake", [](QPainter& p, double lw, const Look&) { cupcake(p, lw); }},
        {"watermelon", [](QPainter& p, double lw, const Look&) { watermelon(p, lw); }},
        {"grapes", [](QPainter& p, double lw, const Look&) { grapes(p, lw); }},
        {"donut", [](QPainter& p, double lw, const Look&) { donut(p, lw); }},
        {"mushroom", [](QPainter& p, double lw, const Look&) { mushroom(p, lw); }},
        {"ball", [](QPainter& p, double lw, const Look& l) { ball(p, lw, l.ball); }},
        {"leaf", [](QPainter& p, double lw, const Look&) { leafItem(p, lw); }},
        {"star", [](QPainter& p, double lw, const Look&) { starItem(p, lw); }},
        {"acorn", [](QPainter& p, double lw, const Look&) { acorn(p, lw); }},
        {"cheese", [](QPainter& p, double lw, const Look&) { cheese(p, lw); }},
        {"carrot", [](QPainter& p, double lw, const Look&) { carrot(p, lw); }},
        {"cookie", [](QPainter& p, double lw, const Look&) { cookie(p, lw); }},
        {"icecream", [](QPainter& p, double lw, const Look&) { icecream(p, lw); }},
        {"fish", [](QPainter& p, double lw, const Look&) { fish(p, lw); }},
        {"bone", [](QPainter& p, double lw, const Look&) { bone(p, lw); }},
    };
    return table;
}

// ---- Blocks -----------------------------------------------------------------------------------

void bevel(QPainter& p, const QRectF& r, double radius, const QColor& base, double lw)
{
    QPainterPath b;
    b.addRoundedRect(r, radius, radius);
    // The gradient runs from corner to corner, light at the upper left and dark at the lower
    // right, so all blocks that use it seem lit from the same side.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, lighter(base, 0.35));
    g.setColorAt(0.5, base);
    g.setColorAt(1, darker(base, 0.25));
    fillOutlined(p, b, g, darker(base, 0.65), lw);
}

void crate(QPainter& p, double lw)
{
    const QColor wood(0xc8, 0x8a, 0x4a);
    const QRectF r(5, 5, 90, 90);
    bevel(p, r, 6, wood, lw);
    p.setPen(outlinePen(darker(wood, 0.35), lw * 0.6));
    // The gaps between the planks fall at y = 27.5, 50 and 72.5, which splits the 90 unit height
    // into four equal boards.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(16, 5 + i * 22.5), QPointF(84, 5 + i * 22.5));
    QPainterPath frame;
    frame.addRoundedRect(r, 6, 6);
    QPainterPath inner;
    inner.addRect(QRectF(17, 17, 66, 66));
    // Taking the inner square from 17 to 83 out of the full crate leaves a rim 12 units wide. The
    // nails further down sit at 11 and 89, the middle of that rim.
    frame = frame.subtracted(inner);
    fillOutlined(p, frame, lighter(wood, 0.12), darker(wood, 0.6), lw);
    QPainterPath brace;
    // A diagonal board from lower left to upper right. Its ends follow the corners of the opening
    // at 17 and 83, so it fits the frame without sticking out over it.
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
    for (const QPointF n : {QPointF(11, 11), QPointF(89, 11), QPointF(11, 89), QPointF(89, 89)})
        p.drawEllipse(n, 2.4, 2.4);
}

void stone(QPainter& p, double lw)
{
    const QColor c(0x9a, 0xa0, 0xaa);
    QPainterPath s;
    const QPointF pts[] = {{12, 8}, {60, 5}, {92, 14}, {95, 56}, {88, 93}, {40, 95}, {6, 86}, {5, 40}};
    s.moveTo(pts[0]);
    for (int i = 1; i < 8; ++i)
        s.lineTo(pts[i]);
    s.closeSubpath();
    // The stroke rounds the corners but also adds 5 units on each side, so the shape is then
    // shrunk to 0.9 about the centre. The right edge goes from 95 to 100 and back to 95.
    QPainterPathStroker round;
    round.setWidth(10);
    round.setJoinStyle(Qt::RoundJoin);
    QPainterPath soft = s.united(round.createStroke(s)).simplified();
    QTransform t;
    // QTransform applies the step written last first: the centre moves to the origin, the shape is
    // scaled, and it moves back.
    t.translate(50, 50);
    t.scale(0.9, 0.9);
    t.translate(-50, -50);
    soft = t.map(soft);
    shaded(p, soft, c, lw);
    p.setPen(outlinePen(darker(c, 0.45), lw * 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath crack;
    crack.moveTo(30, 20);
    crack.lineTo(40, 36);
    crack.lineTo(34, 48);
    crack.lineTo(46, 60);
    p.drawPath(crack);
    // Starting an empty path keeps the first crack from being stroked a second time along with
    // this one.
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

void ice(QPainter& p, double lw)
{
    const QRectF r(5, 5, 90, 90);
    QPainterPath b;
    b.addRoundedRect(r, 10, 10);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // The alpha values stay between 225 and 235, so a little of the background shines through the
    // ice.
    g.setColorAt(0, QColor(0xe8, 0xf8, 0xff, 235));
    g.setColorAt(0.5, QColor(0xa8, 0xdc, 0xf8, 225));
    g.setColorAt(1, QColor(0x6a, 0xb0, 0xe0, 235));
    fillOutlined(p, b, g, QColor(0x2a, 0x6a, 0xa0), lw);
    QPainterPath face;
    face.addRoundedRect(QRectF(16, 16, 68, 68), 6, 6);
    p.setPen(outlinePen(QColor(255, 255, 255, 170), lw * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    p.setPen(outlinePen(QColor(255, 255, 255, 230), lw * 1.6));
    p.drawLine(QPointF(24, 34), QPointF(36, 22));
    p.drawLine(QPointF(24, 48), QPointF(50, 22));
    p.setPen(outlinePen(QColor(0x5a, 0x9a, 0xd0, 160), lw * 0.6));
    p.drawLine(QPointF(58, 70), QPointF(70, 58));
    p.drawLine(QPointF(64, 76), QPointF(76, 64));
}

void gift(QPainter& p, double lw, const QColor& box, const QColor& ribbon)
{
    bevel(p, QRectF(7, 22, 86, 72), 5, box, lw);
    // The lid is wider than the box, 3 to 97 against 7 to 93, and is drawn over its upper edge.
    // The ribbon comes next so that it crosses both.
    bevel(p, QRectF(3, 18, 94, 20), 4, lighter(box, 0.1), lw);
    p.setPen(Qt::NoPen);
    p.setBrush(ribbon);
    p.drawRect(QRectF(42, 18, 16, 76));
    p.setPen(outlinePen(darker(ribbon, 0.5), lw * 0.7));
    p.drawLine(QPointF(42, 19), QPointF(42, 93));
    p.drawLine(QPointF(58, 19), QPointF(58, 93));
    // s mirrors the loop to the other side. Both loops start at the middle, and the knot drawn
    // after them covers that spot.
    for (int s : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(50, 18);
        loop.cubicTo(50 + s * 10, 0, 50 + s * 34, 2, 50 + s * 24, 18);
        loop.closeSubpath();
        shaded(p, loop, ribbon, lw);
    }
    shaded(p, ellipsePath(QPointF(50, 17), 7, 6), ribbon, lw);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.6));
    for (const QPointF d : {QPointF(22, 52), QPointF(74, 66), QPointF(24, 80), QPointF(76, 44)})
        p.drawEllipse(d, 3.5, 3.5);
}

void brick(QPainter& p, double lw)
{
    const QColor mortar(0xe8, 0xd8, 0xc4), b(0xc8, 0x52, 0x3a);
    bevel(p, QRectF(5, 5, 90, 90), 4, mortar, lw);
    for (int row = 0; row < 4; ++row) {
        const double y = 8 + row * 21.5;
        const double off = (row % 2) ? -21 : 0;
        for (int i = 0; i < 3; ++i) {
            // Bricks stand 42.5 apart and are 40 wide, so 2.5 units of mortar stay visible. Odd
            // rows are moved left by 21, about half a brick, and run past both edges: there the
            // first brick is cut to 8..27 and the last to 72..92.
            QRectF r(8 + off + i * 42.5, y, 40, 18.5);
            r = r.intersected(QRectF(8, 8, 84, 84));
            // In even rows the third brick would start at 93, past the limit of 92. The
            // intersection is then empty with width 0, and the brick is skipped.
            if (r.width() < 4)
                continue;
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, lighter(b, 0.2));
            g.setColorAt(1, darker(b, 0.2));
            p.setPen(outlinePen(darker(b, 0.45), lw * 0.5));
            p.setBrush(g);
            p.drawRoundedRect(r, 2.5, 2.5);
        }
    }
}

void jelly(QPainter& p, double lw)
{
    const QColor c(0x6a, 0xd0, 0x8a);
    QPainterPath j;
    j.moveTo(12, 92);
    j.lineTo(88, 92);
    j.cubicTo(96, 92, 94, 60, 90, 20);
    j.cubicTo(88, 8, 12, 8, 10, 20);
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
    p.setPen(outlinePen(kInk, lw * 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(44, 66);
    m.quadTo(50, 71, 56, 66);
    p.drawPath(m);
}

void hay(QPainter& p, double lw)
{
    const QColor c(0xe8, 0xc8, 0x5a);
    bevel(p, QRectF(5, 8, 90, 86), 12, c, lw);
    p.setPen(outlinePen(darker(c, 0.3), lw * 0.5));
    // A fixed seed puts the straws in the same places on every run. Each straw takes three numbers
    // in turn, so one more or one fewer draw inside the loop would move all the straws after it.
    Rng r(11);
    for (int i = 0; i < 26; ++i) {
        const double x = r.range(12, 88), y = r.range(14, 88);
        const double a = r.range(-0.5, 0.5);
        p.drawLine(QPointF(x, y), QPointF(x + 9 * std::cos(a), y + 9 * std::sin(a)));
    }
    // The two bands are drawn last so that they lie across the straws and seem to hold the bale
    // together.
    p.setPen(outlinePen(QColor(0x8a, 0x3a, 0x2a), lw * 2.2));
    p.drawLine(QPointF(32, 8), QPointF(32, 94));
    p.drawLine(QPointF(68, 8), QPointF(68, 94));
}

// ---- Monsters ---------------------------------------------------------------------------------

void angryEyes(QPainter& p, QPointF l, QPointF r, double size, double lw)
{
    for (const QPointF c : {l, r}) {
        fillOutlined(p, ellipsePath(c, size, size * 1.1), Qt::white, kInk, lw * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The pupils sit a quarter of the eye size below the centre, which leaves room for the
        // brows above them.
        p.drawEllipse(c + QPointF(0, size * 0.25), size * 0.55, size * 0.6);
    }
    // Cross brows make them baddies at a glance.
    p.setPen(outlinePen(kInk, lw * 1.3));
    // The outer end of each brow is higher than the inner one. For size 7 it starts 9.8 above the
    // eye's centre and falls to 4.2 above it near the middle of the face.
    p.drawLine(l + QPointF(-size * 1.1, -size * 1.4), l + QPointF(size * 0.9, -size * 0.6));
    p.drawLine(r + QPointF(size * 1.1, -size * 1.4), r + QPointF(-size * 0.9, -size * 0.6));
}

void beetle(QPainter& p, double lw, const QColor& c)
{
    // Legs and feelers go first because body and head cover their inner ends. The feet stand 20
    // apart but the hips 16, so the legs spread out.
    p.setPen(outlinePen(kInk, lw * 1.2));
    for (int s : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(50 + s * 30, 46 + i * 16), QPointF(50 + s * 46, 40 + i * 20));
    p.drawLine(QPointF(42, 22), QPointF(30, 6));
    p.drawLine(QPointF(58, 22), QPointF(70, 6));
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

void wasp(QPainter& p, double lw, const QColor& c)
{
    p.setPen(outlinePen(kInk, lw * 0.8));
    p.setBrush(QColor(0xe0, 0xf4, 0xff, 210));
    p.drawEllipse(QPointF(24, 26), 20, 13);
    p.drawEllipse(QPointF(76, 26), 20, 13);
    QPainterPath body = ellipsePath(QPointF(50, 56), 28, 36);
    shaded(p, body, c, lw);
    p.save();
    // The stripes are plain bars across the full box, and the clip gives them the curve of the
    // body. They cover the inner half of the outline, which is why the body is outlined again
    // after the restore.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x22, 0x30));
    p.drawRect(QRectF(0, 58, 100, 10));
    p.drawRect(QRectF(0, 76, 100, 9));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(darker(c, 0.65), lw));
    p.drawPath(body);
    QPainterPath sting;
    sting.moveTo(44, 90);
    sting.lineTo(50, 100);
    sting.lineTo(56, 90);
    fillOutlined(p, sting, kInk, kInk, lw * 0.5);
    angryEyes(p, QPointF(40, 38), QPointF(60, 38), 8, lw);
}

void spiky(QPainter& p, double lw, const QColor& c)
{
    QPainterPath s;
    const int n = 14;
    // Even steps lie on radius 46 and odd ones on 34, which makes 14 spikes. Counting up to 2n
    // adds the first point once more at the end.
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
    // A mouth with two fangs: the lower edge goes down to y = 74 at x = 55 and x = 45 and lies at
    // 68 between them.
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

} // namespace

bool knownItem(const QString& name) { return items().contains(name); }

QImage drawItem(const QString& name, const Look& look, int side)
{
    auto it = items().find(name);
    // A name missing from the table gives a null image instead of an exception; the caller has to
    // test for it.
    if (it == items().end())
        return {};
    Box b(side);
    (*it)(b.p, b.lw, look);
    return b.done();
}

QImage drawMemoryCard(const Look& look, int index, int side)
{
    Box b(side);
    QPainter& p = b.p;
    // Cards 0 to 3 show the items named in look.memory. Index 4 is the odd one out, with gold
    // colours in place of the look's own and the pet in place of an item.
    const bool odd = index == 4;
    const QRectF r(3, 3, 94, 94);
    QPainterPath card;
    card.addRoundedRect(r, 12, 12);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    const QColor back = odd ? QColor(0xff, 0xe2, 0x7a) : look.cardBack;
    g.setColorAt(0, lighter(back, 0.5));
    g.setColorAt(1, back);
    fillOutlined(p, card, g, odd ? QColor(0xb8, 0x7a, 0x10) : look.cardEdge, b.lw * 1.2);
    p.setPen(outlinePen(withAlpha(Qt::white, 0.7), b.lw * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    // The face is drawn at its final pixel size, so its outline is worked out for that size. The
    // cut to whole pixels gives 44 for a card of 60 and 88 for one of 120.
    const int inner = int(side * 0.74);
    QImage pic;
    if (odd) {
        // The odd card carries the pet's own portrait, with a few twinkles round it.
        Pose pose;
        pose.eyes = Eyes::Happy;
        pose.mouth = Mouth::Grin;
        pose.armL = pose.armR = 120;
        pose.line = 1.4;
        pic = renderSprite(look, pose, inner);
        for (const QPointF s : {QPointF(18, 20), QPointF(82, 24), QPointF(80, 80)})
            sparkle(p, s, 7, QColor(255, 255, 255, 230));
    } else {
        pic = drawItem(look.memory.value(index), look, inner);
    }
    // The picture is measured in pixels, not in box units, so the scaling has to go before it is
    // placed. A 44 pixel picture on a 60 pixel card lands at (8, 8). Everything meant in box units
    // must be drawn before this line.
    p.resetTransform();
    p.drawImage(QPointF((side - pic.width()) / 2.0, (side - pic.height()) / 2.0), pic);
    return b.done();
}

QImage drawEgg(const Look& look, int frame, QSize canvas)
{
    QImage img(canvas, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes below are given for a canvas 160 high, and s carries them over to other heights. The
    // ground point lies 10 such units above the lower edge.
    const double s = canvas.height() / 160.0;
    const QPointF ground(canvas.width() / 2.0, canvas.height() - 10 * s);
    // One angle for each of the five frames; the frame number is used as an index without a check,
    // so it must be 0 to 4.
    static const double tilt[] = {-5, 6, -10, 11, -4};

    {
        QRadialGradient g(ground, 38 * s);
        g.setColorAt(0, QColor(0, 0, 0, 70));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(ground);
        p.scale(1, 0.16);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 38 * s, 38 * s);
        p.restore();
    }

    // From here the origin is the point on the ground and y is negative upwards. As the turn comes
    // after the move, the egg rocks about its foot instead of its middle.
    p.translate(ground);
    p.scale(s, s);
    p.rotate(tilt[frame]);
    const double lw = 3;
    QPainterPath egg;
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const double sn = std::sin(t), cs = std::cos(t);
        // The upper half is narrowed, from a factor of 36 at the middle towards 31.5 at the top.
        // With a height of 56 above the centre and 40 below it, the egg is pointed at the top and
        // round at the bottom, from y = -98 to y = -2.
        const double rx = 36 - 5 * (sn < 0 ? -sn : 0) * 0.9;
        const double ry = sn < 0 ? 56 : 40;
        const QPointF pt(rx * cs, -42 + ry * sn * (sn > 0 ? 1.0 : 1.0));
        if (i == 0)
            egg.moveTo(pt);
        else
            egg.lineTo(pt);
    }
    egg.closeSubpath();
    fillOutlined(p, egg, roundShade(egg.boundingRect(), lighter(look.eggBase, 0.6), look.eggBase, darker(look.eggBase, 0.18)), look.outline, 0);

    p.save();
    // The pattern and the shading may run past the edge, and the clip cuts them to the egg. It
    // must end before the outline is drawn, or the outer half of that line would be lost.
    p.setClipPath(egg);
    p.setPen(Qt::NoPen);
    if (look.eggPattern == "zigzag") {
        QPainterPath band;
        band.moveTo(-50, -44);
        // The upper edge is laid from left to right, the lower one back from right to left. Both
        // use the same x values and lie 12 apart, -52 above -40 and -40 above -28, so the zigzag
        // keeps its height all along.
        for (int i = 0; i <= 10; ++i)
            band.lineTo(-50 + i * 10, (i % 2) ? -52 : -40);
        band.lineTo(50, -30);
        for (int i = 10; i >= 0; --i)
            band.lineTo(-50 + i * 10, (i % 2) ? -40 : -28);
        band.closeSubpath();
        p.setBrush(look.eggMark);
        p.drawPath(band);
        p.setBrush(darker(look.eggMark, 0.2));
        Rng r(5);
        // Even dots stay between -90 and -60, above the band. Odd ones are moved down by 40 to 58
        // and fall around and below it.
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(r.range(-30, 30), r.range(-90, -60) + (i % 2) * r.range(40, 58)), 2.2, 1.8);
    } else {
        p.setBrush(look.eggMark);
        const QPointF spots[] = {{-16, -70}, {12, -80}, {20, -50}, {-22, -36}, {6, -24}, {-4, -56}, {26, -22}, {-28, -58}};
        // One radius for each spot, matched by index, so the two lists must stay the same length.
        const double rr[] = {7, 5, 8, 6, 7, 4.5, 4, 4};
        for (int i = 0; i < 8; ++i)
            p.drawEllipse(spots[i], rr[i], rr[i] * 0.85);
    }
    // Darkens the foot of the egg: clear at y = -20 and faintly black at y = 0.
    QLinearGradient rim(QPointF(0, -20), QPointF(0, 0));
    rim.setColorAt(0, QColor(0, 0, 0, 0));
    rim.setColorAt(1, QColor(0, 0, 0, 40));
    p.setBrush(rim);
    p.drawRect(QRectF(-50, -20, 100, 22));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(look.outline, lw));
    p.drawPath(egg);
    gloss(p, QPointF(-14, -72), 8, 14, 0.65);

    if (frame >= 2) {
        // The crack grows from one side as the pet inside pushes.
        const QPointF pts[] = {{-35, -58}, {-24, -64}, {-16, -54}, {-6, -66}, {4, -55}, {14, -67}, {22, -57}, {34, -63}};
        // The number of points used, so the crack reaches x = -6 in frame 2, x = 14 in... the next
        // point on in frame 3, and the far side in frame 4.
        const int count = frame == 2 ? 4 : (frame == 3 ? 6 : 8);
        QPainterPath c;
        c.moveTo(pts[0]);
        for (int i = 1; i < count; ++i)
            c.lineTo(pts[i]);
        // A wider white line, moved slightly down and to the right, goes under the dark one and
        // makes the crack look like a broken edge.
        p.setPen(outlinePen(withAlpha(Qt::white, 0.7), lw * 1.6));
        p.drawPath(c.translated(0.8, 1.2));
        p.setPen(outlinePen(look.outline, lw * 0.9));
        p.drawPath(c);
        // In the last frame two short splits branch off from the fourth and sixth points of the
        // crack.
        if (frame == 4) {
            p.setPen(outlinePen(look.outline, lw * 0.7));
            p.drawLine(QPointF(-6, -66), QPointF(-2, -76));
            p.drawLine(QPointF(14, -67), QPointF(18, -60));
        }
    }
    // The marks and twinkles must not tilt with the egg, so they are drawn in plain pixels and
    // each length is multiplied by s by hand.
    p.resetTransform();
    if (frame >= 1) {
        // Wobble marks on the side the egg tips towards.
        const double side = tilt[frame] > 0 ? 1 : -1;
        p.setPen(outlinePen(withAlpha(look.outline, 0.75), 2.4 * s));
        for (int i = 0; i < 2; ++i) {
            // On a 160 x 160 canvas an egg tipping right has its marks starting at (132, 80) and
            // (140, 92); for one tipping left, x is mirrored about 80.
            const double x = ground.x() + side * (52 + i * 8) * s;
            const double y = ground.y() - (70 - i * 12) * s;
            p.drawLine(QPointF(x, y), QPointF(x + side * 6 * s, y - 6 * s));
        }
    }
    if (frame == 4) {
        sparkle(p, ground + QPointF(-48 * s, -104 * s), 8 * s, QColor(0xff, 0xd2, 0x3a));
        sparkle(p, ground + QPointF(46 * s, -118 * s), 6 * s, QColor(0xff, 0xd2, 0x3a));
    }
    p.end();
    return img;
}

QImage drawMonster(const Look& look, int index, int side)
{
    Box b(side);
    b.lw *= 1.2;
    // The index selects the kind of monster and its colour together. Any index other than 0 or 1
    // gives the third kind.
    switch (index) {
    case 0:
        beetle(b.p, b.lw, look.monster[0]);
        break;
    case 1:
        wasp(b.p, b.lw, look.monster[1]);
        break;
    default:
        spiky(b.p, b.lw, look.monster[2]);
        break;
    }
    return b.done();
}

QImage drawBoom(int side)
{
    Box b(side);
    QPainter& p = b.p;
    // Two five-pointed stars of different size, turned 18 degrees against each other and joined,
    // give a ragged burst with uneven points.
    const QPainterPath outer = starPath(QPointF(50, 50), 48, 26, -80).united(starPath(QPointF(50, 50), 42, 24, -62));
    fillOutlined(p, outer, QColor(0xff, 0x7a, 0x22), QColor(0xb0, 0x30, 0x10), b.lw);
    fillOutlined(p, starPath(QPointF(50, 50), 30, 16, -70), QColor(0xff, 0xd2, 0x3a), QColor(0xff, 0xd2, 0x3a), 0);
    QRadialGradient g(QPointF(50, 50), 16);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 16, 16);
    return b.done();
}

QImage drawPetBoom(const Look& look, int side)
{
    Box b(side);
    QPainter& p = b.p;
    // A puff of the pet's own colours, so it is plainly the pet that got hit.
    QPainterPath cloud;
    for (int i = 0; i < 8; ++i) {
        const double a = rad(i * 45.0 + 10);
        // The eight puffs stand in a ring and leave a gap in the middle, which the larger ellipse
        // added after the loop closes. Joining them all first gives the cloud a single outline.
        cloud = cloud.united(ellipsePath(QPointF(50 + 26 * std::cos(a), 52 + 24 * std::sin(a)), 17, 16));
    }
    cloud = cloud.united(ellipsePath(QPointF(50, 52), 28, 28));
    fillOutlined(p, cloud, roundShade(cloud.boundingRect(), lighter(look.light, 0.5), look.light, look.body), look.outline, b.lw);
    fillOutlined(p, starPath(QPointF(50, 52), 24, 11, -90), QColor(0xff, 0xe0, 0x5a), QColor(0xc0, 0x80, 0x10), b.lw * 0.7);
    for (const QPointF s : {QPointF(14, 14), QPointF(88, 18), QPointF(86, 88), QPointF(12, 84)})
        sparkle(p, s, 9, QColor(0xff, 0xf0, 0x9a));
    p.setPen(outlinePen(look.outline, b.lw * 0.9));
    // Half the width of the crossed eyes, so each cross is 8 units wide and high.
    const double k = 4;
    for (const QPointF e : {QPointF(42, 50), QPointF(58, 50)}) {
        p.drawLine(e + QPointF(-k, -k), e + QPointF(k, k));
        p.drawLine(e + QPointF(k, -k), e + QPointF(-k, k));
    }
    return b.done();
}

QImage drawShot(const QString& kind, const Look& look, int side)
{
    Box b(side);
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
        // The glow fades to nothing at radius 48, inside the box, so no hard edge shows round the
        // star.
        g.setColorAt(0, QColor(255, 250, 200, 255));
        g.setColorAt(1, QColor(255, 200, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(50, 50), 48, 48);
        fillOutlined(p, starPath(QPointF(50, 52), 40, 18), QColor(0xff, 0xd0, 0x3a), QColor(0xc0, 0x60, 0x10), b.lw);
        gloss(p, QPointF(44, 44), 9, 7, 0.9);
    } else {
        // Monster shots fall, so they are drops pointing down.
        const QColor c = kind == "goo" ? QColor(0x9a, 0x4a, 0xd8) : QColor(0xe8, 0x3a, 0x5a);
        QPainterPath d;
        d.moveTo(50, 96);
        d.cubicTo(18, 60, 22, 8, 50, 8);
        d.cubicTo(78, 8, 82, 60, 50, 96);
        d = QTransform().translate(50, 50).rotate(180).translate(-50, -50).map(d);
        shaded(p, d, c, b.lw);
        gloss(p, QPointF(40, 64), 7, 10, 0.8);
    }
    (void)look;
    return b.done();
}

bool knownBlock(const QString& kind)
{
    // Keep this list in step with the chain in drawBlock, where hay has no test of its own and
    // also stands in for names it does not know.
    static const QStringList k = {"crate", "stone", "ice", "gift", "brick", "jelly", "hay"};
    return k.contains(kind);
}

QImage drawBlock(const QString& kind, const Look& look, int side)
{
    Box b(side);
    QPainter& p = b.p;
    // The gift is the one block that changes with the look: a frog gets a purple box with a yellow
    // ribbon, other species a teal box with a red one.
    if (kind == "crate")
        crate(p, b.lw);
    else if (kind == "stone")
        stone(p, b.lw);
    else if (kind == "ice")
        ice(p, b.lw);
    else if (kind == "gift")
        gift(p, b.lw, look.species == "frog" ? QColor(0xb8, 0x6a, 0xe0) : QColor(0x3a, 0xb8, 0xb0), look.species == "frog" ? QColor(0xff, 0xd0, 0x3a) : QColor(0xe8, 0x3a, 0x4a));
    else if (kind == "brick")
        brick(p, b.lw);
    else if (kind == "jelly")
        jelly(p, b.lw);
    else
        hay(p, b.lw);
    return b.done();
}
