#include "creature.h"

#include "paint.h"

#include <algorithm>
#include <cmath>

using namespace mc;

namespace {

// Where a feature sitting at angle theta around the body's vertical axis ends up once the pet
// has turned by yaw: its sideways offset and how much it faces the viewer (negative = hidden).
struct Proj {
    double x, depth;
};
Proj project(double thetaDeg, double radius, double yawDeg)
{
    const double a = rad(thetaDeg + yawDeg);
    return {radius * std::sin(a), std::cos(a)};
}

// An egg-ish body: narrower on top than at the bottom, which reads as soft and sitting.
QPainterPath blob(QPointF c, double rxTop, double rxBot, double ryTop, double ryBot)
{
    QPainterPath path;
    const int n = 144;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const double s = std::sin(t), co = std::cos(t);
        const double w = (1 + s) / 2;
        const double rx = rxTop + (rxBot - rxTop) * w;
        const double ry = s < 0 ? ryTop : ryBot;
        // Flatten the underside a little so the pet sits rather than balances.
        const double sy = s > 0 ? std::pow(s, 0.8) : s;
        const QPointF pt(c.x() + rx * co, c.y() + ry * sy);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A limb drawn as a thick rounded stroke with an outline: arms and legs of both species.
void limb(QPainter& p, QPointF a, QPointF b, double thick, const QColor& fill, const QColor& line, double lw)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(line, thick + 2 * lw));
    p.drawLine(a, b);
    p.setPen(outlinePen(fill, thick));
    p.drawLine(a, b);
}

void roundDot(QPainter& p, QPointF c, double r, const QBrush& fill, const QColor& line, double lw)
{
    p.setPen(lw > 0 ? outlinePen(line, lw) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// Arm direction for an arm angle: 0 hangs down, 90 sideways, 180 up. The sideways part shrinks
// and flips as the pet turns, so arms stay on the correct shoulder from every side.
QPointF armDir(double angleDeg, int side, double yawDeg)
{
    const double a = rad(angleDeg);
    double c = std::cos(rad(yawDeg));
    if (std::abs(c) < 0.35)
        c = c < 0 ? -0.35 : 0.35;
    return {side * std::sin(a) * c, std::cos(a)};
}

Eyes eyeFor(const Pose& pose, int side)
{
    if (pose.eyes == Eyes::Wink)
        return side > 0 ? Eyes::Happy : Eyes::Open;
    return pose.eyes;
}

// Eyes shared by both species; the fox has no white around its pupils unless startled.
void drawEye(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, int side, double lw, bool frog)
{
    const Eyes e = eyeFor(pose, side);
    p.save();
    p.translate(c);
    p.scale(sx, 1);
    const double r = frog ? 11.0 : 8.0;
    const QPointF look(pose.lookX * (frog ? 3.6 : 1.8), pose.lookY * (frog ? 3.6 : 1.8));
    switch (e) {
    case Eyes::Open:
    case Eyes::Wide:
    case Eyes::Half:
    case Eyes::Wink: {
        const bool white = frog || e == Eyes::Wide;
        if (white) {
            QRadialGradient g(QPointF(-2, -3), r * 1.3);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(0xE4, 0xEA, 0xF2));
            roundDot(p, QPointF(0, 0), e == Eyes::Wide && !frog ? r + 1.5 : r, g, L.outline, lw * 0.75);
        }
        QPointF pc = look;
        double pr = frog ? 6.8 : 0;
        if (e == Eyes::Wide)
            pr = frog ? 4.4 : 4.6;
        p.setPen(Qt::NoPen);
        if (!frog && e != Eyes::Wide) {
            QLinearGradient g(QPointF(0, -9), QPointF(0, 9));
            g.setColorAt(0, L.eye);
            g.setColorAt(1, mix(L.eye, L.shade, 0.55));
            p.setBrush(g);
            p.drawEllipse(pc, 6.6, 8.2);
            p.setBrush(Qt::white);
            p.drawEllipse(pc + QPointF(-2.0, -3.2), 2.7, 2.9);
            p.drawEllipse(pc + QPointF(2.2, 3.2), 1.2, 1.2);
        } else {
            p.setBrush(L.eye);
            p.drawEllipse(pc, pr, pr * 1.05);
            p.setBrush(Qt::white);
            p.drawEllipse(pc + QPointF(-pr * 0.33, -pr * 0.38), pr * 0.36, pr * 0.36);
            p.drawEllipse(pc + QPointF(pr * 0.35, pr * 0.35), pr * 0.16, pr * 0.16);
        }
        if (e == Eyes::Half) {
            // A heavy lid: skin colour over the top half and a lash line where it ends.
            QPainterPath clip;
            clip.addEllipse(QPointF(0, 0), r + 1, r + 1);
            p.save();
            p.setClipPath(clip);
            p.setBrush(frog ? L.body : L.body);
            p.drawRect(QRectF(-r - 2, -r - 2, 2 * r + 4, r + 1.2));
            p.restore();
            p.setPen(outlinePen(L.outline, lw * 0.9));
            p.drawLine(QPointF(-r * 0.95, -0.8), QPointF(r * 0.95, -0.8));
        }
        break;
    }
    case Eyes::Closed: {
        QPainterPath a;
        a.moveTo(-r * 0.72, -1);
        a.quadTo(0, r * 0.6, r * 0.72, -1);
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(L.outline, lw * 0.95));
        p.drawPath(a);
        break;
    }
    case Eyes::Happy: {
        QPainterPath a;
        a.moveTo(-r * 0.72, r * 0.3);
        a.quadTo(0, -r * 0.75, r * 0.72, r * 0.3);
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(L.outline, lw * 0.95));
        p.drawPath(a);
        break;
    }
    case Eyes::Dead: {
        const double k = r * 0.5;
        p.setPen(outlinePen(L.outline, lw * 0.9));
        p.drawLine(QPointF(-k, -k), QPointF(k, k));
        p.drawLine(QPointF(k, -k), QPointF(-k, k));
        break;
    }
    }
    p.restore();
}

void drawMouth(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, double lw, bool frog)
{
    p.save();
    p.translate(c);
    p.scale(sx * (frog ? 1.0 : 0.62), frog ? 1.0 : 0.7);
    const QColor inside = mix(L.outline, QColor(0x9a, 0x20, 0x30), 0.55);
    const QColor tongue = L.accent;
    const QPen pen = outlinePen(L.outline, lw * (frog ? 0.9 : 1.3));
    auto openShape = [&](double w, double depth, double top) {
        QPainterPath m;
        m.moveTo(-w, top);
        m.quadTo(0, top + 3, w, top);
        m.quadTo(w * 0.75, depth, 0, depth);
        m.quadTo(-w * 0.75, depth, -w, top);
        m.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(inside);
        p.drawPath(m);
        p.save();
        p.setClipPath(m);
        p.setBrush(tongue);
        p.drawEllipse(QPointF(0, depth), w * 0.55, depth * 0.45);
        p.restore();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
    };
    switch (pose.mouth) {
    case Mouth::Smile:
    case Mouth::Tongue: {
        QPainterPath m;
        if (frog) {
            m.moveTo(-16, -3);
            m.quadTo(0, 9, 16, -3);
        } else {
            m.moveTo(-9, -1);
            m.quadTo(-4.5, 6, 0, 0);
            m.quadTo(4.5, 6, 9, -1);
        }
        if (pose.mouth == Mouth::Tongue) {
            QPainterPath t;
            t.addEllipse(QPointF(frog ? 5 : 3, frog ? 7 : 6), 5, 6.5);
            p.setPen(pen);
            p.setBrush(tongue);
            p.drawPath(t);
            p.setPen(outlinePen(mix(tongue, L.outline, 0.35), lw * 0.6));
            p.drawLine(QPointF(frog ? 5 : 3, frog ? 4 : 3), QPointF(frog ? 5 : 3, frog ? 9 : 8));
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
        break;
    }
    case Mouth::Open:
        openShape(frog ? 12 : 9, frog ? 12 : 12, frog ? -2 : 0);
        break;
    case Mouth::Grin:
        openShape(frog ? 17 : 12, frog ? 16 : 14, -3);
        break;
    case Mouth::Yawn: {
        QPainterPath m;
        m.addEllipse(QPointF(0, 5), frog ? 8 : 7, frog ? 10 : 11);
        p.setPen(pen);
        p.setBrush(inside);
        p.drawPath(m);
        p.save();
        p.setClipPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(tongue);
        p.drawEllipse(QPointF(0, 14), 6, 5);
        p.restore();
        break;
    }
    case Mouth::Small: {
        QPainterPath m;
        m.moveTo(-6, 0);
        m.quadTo(0, 4, 6, 0);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
        break;
    }
    case Mouth::Flat:
        p.setPen(pen);
        p.drawLine(QPointF(-8, 2), QPointF(8, 2));
        break;
    case Mouth::Sad: {
        QPainterPath m;
        m.moveTo(-9, 5);
        m.quadTo(0, -3, 9, 5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
        break;
    }
    case Mouth::Ooh:
        p.setPen(pen);
        p.setBrush(inside);
        p.drawEllipse(QPointF(0, 3), 4.2, 5.2);
        break;
    }
    p.restore();
}

void blush(QPainter& p, const Look& L, QPointF c, double sx, double rx, double ry)
{
    QRadialGradient g(c, rx);
    g.setColorAt(0, withAlpha(L.accent, 0.75));
    g.setColorAt(1, withAlpha(L.accent, 0.0));
    p.save();
    p.translate(c);
    p.scale(sx, ry / rx);
    p.translate(-c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, rx);
    p.restore();
}

// ----------------------------------------------------------------------------------------------
// The frog: one round body with two eye domes on top, stubby arms and splayed toes.

void frogArm(QPainter& p, const Look& L, const Pose& P, int side, double lw)
{
    const double angle = side < 0 ? P.armL : P.armR;
    const Proj sh = project(side * 76, 43, P.yaw);
    const QPointF a(sh.x, -38);
    const QPointF d = armDir(angle, side, P.yaw);
    const QPointF b = a + d * 17;
    limb(p, a, b, 12, L.body, L.outline, lw);
    // Little round finger pads.
    const QPointF perp(-d.y(), d.x());
    for (int i = -1; i <= 1; ++i)
        roundDot(p, b + d * 5.5 + perp * (i * 4.6), 3.6, L.light, L.outline, lw * 0.7);
    roundDot(p, b + d * 1.5, 6.2, L.body, L.outline, 0);
}

void frogFoot(QPainter& p, const Look& L, const Pose& P, int side, double lw)
{
    const Proj f = project(side * 40, 31, P.yaw);
    const double lift = side < 0 ? P.footL : P.footR;
    const QPointF c(f.x, -5 - lift);
    const double w = 0.55 + 0.45 * std::abs(f.depth);
    QPainterPath foot = ellipsePath(c, 15 * w, 7.5);
    for (int i = -1; i <= 1; ++i)
        foot = foot.united(ellipsePath(c + QPointF(side * 3 * w + i * 8.5 * w, 5.5 + (i == 0 ? 1.2 : 0)), 4.2 * w, 3.4));
    fillOutlined(p, foot, roundShade(foot.boundingRect(), L.light, L.body, L.shade), L.outline, lw);
}

void drawFrog(QPainter& p, const Look& L, const Pose& P)
{
    const double lw = 3.0 * P.line;
    const QPointF bc(0, -41);
    QPainterPath body = blob(bc, 37, 47, 40, 37);
    struct Bump {
        QPointF c;
        double depth;
        int side;
    };
    Bump bumps[2];
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        const Proj pr = project(side * 44, 28, P.yaw);
        bumps[i] = {QPointF(pr.x, -77), pr.depth, side};
        body = body.united(ellipsePath(bumps[i].c, 16.5, 16));
    }

    // Limbs facing away go behind the body.
    for (int side : {-1, 1}) {
        if (project(side * 40, 31, P.yaw).depth < -0.25)
            frogFoot(p, L, P, side, lw);
        if (project(side * 76, 43, P.yaw).depth < -0.05)
            frogArm(p, L, P, side, lw);
    }

    const QRectF br = body.boundingRect();
    fillOutlined(p, body, roundShade(br, L.light, L.body, L.shade), L.outline, 0);

    p.save();
    p.setClipPath(body);
    // Belly patch on the front.
    const double cy = std::cos(rad(P.yaw));
    if (cy > 0.05) {
        const QPointF bcn(30 * std::sin(rad(P.yaw)), -25);
        QRadialGradient g(bcn + QPointF(-4, -8), 34);
        g.setColorAt(0, mix(L.belly, Qt::white, 0.3));
        g.setColorAt(0.7, L.belly);
        g.setColorAt(1, mix(L.belly, L.body, 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(bcn, 31 * std::pow(cy, 0.8), 24);
    }
    // Freckles on the back and sides show which way the frog has turned.
    struct Spot {
        double theta, y, r;
    };
    static const Spot spots[] = {{150, -60, 7},  {-150, -54, 6}, {180, -36, 8},  {125, -30, 5},
                                 {-118, -32, 5}, {165, -17, 5},  {-168, -72, 4.5}, {82, -62, 4},
                                 {-80, -60, 4},  {-100, -20, 3.5}, {100, -48, 3.5}};
    for (const Spot& s : spots) {
        const double rr = s.y < -60 ? 34 : 44;
        const Proj pr = project(s.theta, rr, P.yaw);
        if (pr.depth <= 0.05)
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(L.extra, 0.8));
        p.drawEllipse(QPointF(pr.x, s.y), s.r * std::sqrt(pr.depth), s.r * 0.9);
    }
    // Rim shade along the bottom so the belly looks round.
    QLinearGradient rim(QPointF(0, -20), QPointF(0, -2));
    rim.setColorAt(0, withAlpha(L.shade, 0));
    rim.setColorAt(1, withAlpha(L.shade, 0.35));
    p.setBrush(rim);
    p.drawRect(QRectF(-60, -20, 120, 20));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(body);
    gloss(p, QPointF(-16 + 12 * std::sin(rad(P.yaw)), -62), 13, 7, 0.5);

    // Eyes sit in the domes and vanish round the back.
    for (const Bump& b : bumps) {
        gloss(p, b.c + QPointF(-5, -8), 6, 3.5, 0.55);
        if (b.depth > 0.08)
            drawEye(p, L, P, b.c + QPointF(b.side * 0 + 3 * std::sin(rad(P.yaw)), 1), 0.3 + 0.7 * b.depth, b.side, lw, true);
    }
    if (cy > -0.05) {
        const double sy = std::sin(rad(P.yaw));
        if (P.blush) {
            for (int side : {-1, 1}) {
                const Proj c = project(side * 52, 42, P.yaw);
                if (c.depth > 0.1)
                    blush(p, L, QPointF(c.x, -48), std::max(0.3, c.depth), 8, 5);
            }
        }
        drawMouth(p, L, P, QPointF(38 * sy, -53), std::max(0.3, cy), lw, true);
    }

    for (int side : {-1, 1}) {
        if (project(side * 40, 31, P.yaw).depth >= -0.25)
            frogFoot(p, L, P, side, lw);
        if (project(side * 76, 43, P.yaw).depth >= -0.05)
            frogArm(p, L, P, side, lw);
    }
}

// ----------------------------------------------------------------------------------------------
// The fox kit: big head with pointed ears, a small round body and a plume of a tail.

void foxTail(QPainter& p, const Look& L, const Pose& P, double lw)
{
    const double sy = std::sin(rad(P.yaw)), cy = std::cos(rad(P.yaw));
    double m = cy - 1.3 * sy;
    if (std::abs(m) < 0.5)
        m = m < 0 ? -0.5 : 0.5;
    m = std::clamp(m, -1.0, 1.0);
    p.save();
    p.translate(-16 * sy + 10 * cy * (m > 0 ? 1 : -1), -14);
    p.scale(m, 1);
    p.rotate(P.tail);
    QPainterPath t;
    t.moveTo(0, 4);
    t.cubicTo(24, 8, 44, -6, 42, -30);
    t.cubicTo(41, -46, 30, -58, 20, -62);
    t.cubicTo(24, -48, 20, -36, 10, -30);
    t.cubicTo(2, -24, -6, -14, -6, -4);
    t.closeSubpath();
    const QRectF r = t.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(roundShade(r, L.light, L.body, L.shade));
    p.drawPath(t);
    p.save();
    p.setClipPath(t);
    p.setBrush(L.belly);
    QPainterPath tip;
    tip.moveTo(14, -70);
    tip.cubicTo(26, -50, 36, -42, 56, -40);
    tip.lineTo(60, -80);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(t);
    // A few fur strokes give the plume its fluff.
    p.setPen(outlinePen(withAlpha(L.shade, 0.7), lw * 0.5));
    p.drawLine(QPointF(30, -20), QPointF(36, -26));
    p.drawLine(QPointF(22, -12), QPointF(29, -16));
    p.restore();
}

void foxEar(QPainter& p, const Look& L, const Pose& P, int side, double lw)
{
    const Proj pr = project(side * 36, 22, P.yaw);
    const double swing = side * (16 + (side < 0 ? P.earL : P.earR));
    p.save();
    p.translate(pr.x, -96);
    p.rotate(swing);
    const double w = 12 * (0.55 + 0.45 * std::abs(pr.depth));
    QPainterPath ear;
    ear.moveTo(-w, 6);
    ear.quadTo(-w * 0.8, -18, -1, -32);
    ear.quadTo(1, -33.5, 2, -31);
    ear.quadTo(w * 0.9, -16, w, 6);
    ear.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(roundShade(ear.boundingRect(), L.light, L.body, L.shade));
    p.drawPath(ear);
    p.save();
    p.setClipPath(ear);
    if (pr.depth > 0) {
        QPainterPath inner;
        inner.moveTo(-w * 0.55, 6);
        inner.quadTo(-w * 0.4, -12, 0.5, -22);
        inner.quadTo(w * 0.45, -12, w * 0.55, 6);
        inner.closeSubpath();
        p.setBrush(mix(L.belly, L.accent, 0.35));
        p.drawPath(inner);
    }
    p.setBrush(L.extra);
    QPainterPath tip;
    tip.moveTo(-20, -22);
    tip.quadTo(0, -17, 20, -24);
    tip.lineTo(20, -40);
    tip.lineTo(-20, -40);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(ear);
    p.restore();
}

void foxArm(QPainter& p, const Look& L, const Pose& P, int side, double lw)
{
    // The head is big and low, so a raised arm goes up and outwards in a V rather than past the
    // cheeks, and reaches further to clear them.
    const double asked = side < 0 ? P.armL : P.armR;
    const double angle = asked > 110 ? 110 + (asked - 110) * 0.3 : asked;
    const Proj sh = project(side * 72, 22, P.yaw);
    const QPointF a(sh.x, -40);
    const QPointF d = armDir(angle, side, P.yaw);
    const double len = 14 + 10 * std::clamp((angle - 60) / 60.0, 0.0, 1.0);
    const QPointF b = a + d * len;
    limb(p, a, b, 10, L.body, L.outline, lw);
    roundDot(p, b + d * 1.5, 5.6, L.extra, L.outline, lw * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.35));
    p.drawEllipse(b + d * 1.5 + QPointF(-1.5, -1.8), 1.8, 1.5);
}

void foxFoot(QPainter& p, const Look& L, const Pose& P, int side, double lw)
{
    const Proj f = project(side * 38, 17, P.yaw);
    const double lift = side < 0 ? P.footL : P.footR;
    const QPointF c(f.x, -5 - lift);
    const double w = 0.6 + 0.4 * std::abs(f.depth);
    limb(p, c + QPointF(0, -8), c, 10 * w, L.body, L.outline, lw);
    QPainterPath foot = ellipsePath(c, 9.5 * w, 6.2);
    fillOutlined(p, foot, roundShade(foot.boundingRect(), mix(L.extra, Qt::white, 0.25), L.extra, L.extra),
                 L.outline, lw);
}

void drawFox(QPainter& p, const Look& L, const Pose& P)
{
    const double lw = 3.0 * P.line;
    const double sy = std::sin(rad(P.yaw)), cy = std::cos(rad(P.yaw));
    const bool tailFront = cy < -0.2;

    if (!tailFront)
        foxTail(p, L, P, lw);
    for (int side : {-1, 1}) {
        if (project(side * 38, 17, P.yaw).depth < -0.25)
            foxFoot(p, L, P, side, lw);
        if (project(side * 72, 22, P.yaw).depth < -0.05)
            foxArm(p, L, P, side, lw);
    }

    // Body.
    const QPainterPath body = blob(QPointF(0, -27), 20, 26, 27, 24);
    fillOutlined(p, body, roundShade(body.boundingRect(), L.light, L.body, L.shade), L.outline, 0);
    p.save();
    p.setClipPath(body);
    if (cy > 0.05) {
        QRadialGradient g(QPointF(18 * sy - 3, -30), 22);
        g.setColorAt(0, mix(L.belly, Qt::white, 0.4));
        g.setColorAt(0.8, L.belly);
        g.setColorAt(1, mix(L.belly, L.body, 0.3));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(18 * sy, -24), 14.5 * std::pow(cy, 0.8), 18);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(body);

    for (int side : {-1, 1}) {
        if (project(side * 38, 17, P.yaw).depth >= -0.25)
            foxFoot(p, L, P, side, lw);
    }

    // Head, tilted about the neck.
    p.save();
    const QPointF neck(0, -50);
    p.translate(neck);
    p.rotate(P.headTilt);
    p.translate(-neck);

    for (int side : {-1, 1})
        foxEar(p, L, P, side, lw);

    const QPointF hc(0, -76);
    QPainterPath head = ellipsePath(hc, 31, 29);
    // Cheek ruffs: tufts of fur poking out below each ear.
    for (int side : {-1, 1}) {
        const Proj pr = project(side * 80, 30, P.yaw);
        const double out = pr.x >= 0 ? 1 : -1;
        QPainterPath tuft;
        tuft.moveTo(pr.x - out * 6, -80);
        tuft.lineTo(pr.x + out * 11, -63);
        tuft.lineTo(pr.x + out * 2, -64);
        tuft.lineTo(pr.x + out * 7, -55);
        tuft.lineTo(pr.x - out * 8, -58);
        tuft.closeSubpath();
        head = head.united(tuft);
    }
    // The snout pushes out past the head outline when seen from the side.
    const double reach = std::abs(sy) > 0.3 && cy > -0.3 ? (std::abs(sy) - 0.3) / 0.7 : 0;
    if (reach > 0) {
        const double dir = sy > 0 ? 1 : -1;
        QPainterPath snout;
        snout.moveTo(dir * 18, -78);
        snout.quadTo(dir * (30 + 8 * reach), -74, dir * (31 + 12 * reach), -67);
        snout.quadTo(dir * (30 + 10 * reach), -56, dir * 12, -54);
        snout.closeSubpath();
        head = head.united(snout);
    }
    fillOutlined(p, head, roundShade(head.boundingRect(), L.light, L.body, L.shade), L.outline, 0);

    p.save();
    p.setClipPath(head);
    if (cy > 0.0) {
        // Cream mask around the muzzle and cheeks.
        p.setPen(Qt::NoPen);
        p.setBrush(L.belly);
        const double k = std::max(0.25, cy);
        for (int side : {-1, 1}) {
            const Proj pr = project(side * 28, 30, P.yaw);
            if (pr.depth > -0.2)
                p.drawEllipse(QPointF(pr.x * 0.95, -61), 14 * std::max(0.35, pr.depth) + 2, 11);
        }
        p.drawEllipse(QPointF(30 * sy * 0.9 + (sy > 0 ? 1 : -1) * 8 * reach, -61), 12 * k + 3 + 5 * reach, 10 - 2 * reach);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(head);
    gloss(p, QPointF(-14 + 10 * sy, -92), 10, 5.5, 0.45);

    if (cy > 0.0) {
        for (int side : {-1, 1}) {
            const Proj pr = project(side * 34, 25, P.yaw);
            if (pr.depth > 0.1)
                drawEye(p, L, P, QPointF(pr.x, -79), 0.35 + 0.65 * pr.depth, side, lw, false);
        }
        if (P.blush) {
            for (int side : {-1, 1}) {
                const Proj pr = project(side * 46, 30, P.yaw);
                if (pr.depth > 0.1)
                    blush(p, L, QPointF(pr.x, -67), std::max(0.3, pr.depth), 6.5, 4);
            }
        }
        const double nx = 32 * sy + (sy > 0 ? 1 : -1) * 10 * reach;
        drawMouth(p, L, P, QPointF(nx * 0.9 - (sy > 0 ? 1 : -1) * 3 * reach, -61), std::max(0.35, cy), lw, false);
        // Nose: a soft dark triangle with a shine.
        QPainterPath nose;
        nose.moveTo(nx - 5, -69);
        nose.quadTo(nx, -71.5, nx + 5, -69);
        nose.quadTo(nx + 4, -64.5, nx, -63.5);
        nose.quadTo(nx - 4, -64.5, nx - 5, -69);
        p.setPen(outlinePen(L.outline, lw * 0.4));
        p.setBrush(L.extra);
        p.drawPath(nose);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Qt::white, 0.6));
        p.drawEllipse(QPointF(nx - 1.6, -68.4), 1.6, 1.0);
    }
    p.restore();

    for (int side : {-1, 1}) {
        if (project(side * 72, 22, P.yaw).depth >= -0.05)
            foxArm(p, L, P, side, lw);
    }
    if (tailFront)
        foxTail(p, L, P, lw);
}

QPainterPath zPath(QPointF c, double h)
{
    const double w = h * 0.8;
    QPainterPath z;
    z.moveTo(c.x() - w / 2, c.y() - h / 2);
    z.lineTo(c.x() + w / 2, c.y() - h / 2);
    z.lineTo(c.x() - w / 2, c.y() + h / 2);
    z.lineTo(c.x() + w / 2, c.y() + h / 2);
    return z;
}

void noteShape(QPainter& p, QPointF c, double s, const QColor& col)
{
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

QPainterPath heartPath(QPointF c, double s)
{
    QPainterPath h;
    h.moveTo(c.x(), c.y() + s * 0.9);
    h.cubicTo(c.x() - s * 1.4, c.y() - s * 0.1, c.x() - s * 0.8, c.y() - s * 1.2, c.x(), c.y() - s * 0.45);
    h.cubicTo(c.x() + s * 0.8, c.y() - s * 1.2, c.x() + s * 1.4, c.y() - s * 0.1, c.x(), c.y() + s * 0.9);
    return h;
}

void littleFlower(QPainter& p, QPointF base, double s, const QColor& petal)
{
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
        const double a = rad(-90 + i * 72);
        fillOutlined(p, ellipsePath(QPointF(5.5 * std::cos(a), -24 + 5.5 * std::sin(a)), 4.3, 4.3), petal,
                     mix(petal, Qt::black, 0.45), 1.2);
    }
    fillOutlined(p, ellipsePath(QPointF(0, -24), 3.2, 3.2), QColor(0xff, 0xd4, 0x3b), QColor(0x9a, 0x6a, 0x10), 1.0);
    p.restore();
}

} // namespace

double petScale(const Look& look) { return look.species == "frog" ? 1.04 : 0.9; }

void drawCreature(QPainter& p, const Look& look, const Pose& pose)
{
    if (look.species == "frog")
        drawFrog(p, look, pose);
    else
        drawFox(p, look, pose);
}

QImage renderPet(const Look& look, const Pose& pose, const Extras& ex, QSize canvas)
{
    QImage img(canvas, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const double s = petScale(look) * canvas.height() / 160.0;
    const QPointF ground(canvas.width() / 2.0, canvas.height() - 10.0 * canvas.height() / 160.0);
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
    p.setTransform(t);
    drawCreature(p, look, pose);
    p.restore();

    // Where the head is now, for things that float around it.
    const double headY = look.species == "frog" ? -80 : -88;
    const QPointF head = t.map(QPointF(0, headY));

    if (ex.halo) {
        // Above whatever part of the pet is highest now, over the head, and never off the canvas.
        const QRectF body = t.mapRect(QRectF(-46, look.species == "frog" ? -96 : -112, 92, look.species == "frog" ? 96 : 112));
        const double hx = std::clamp(head.x(), 30 * s, canvas.width() - 30 * s);
        const QPointF c(hx, std::max(14 * s, body.top() - 10 * s));
        p.save();
        p.translate(c);
        p.scale(1, 0.32);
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
    if (ex.flower)
        littleFlower(p, ground + QPointF(48 * s, 2 * s), 1.25 * s, look.species == "frog" ? QColor(0xff, 0x9e, 0xc4) : QColor(0x9f, 0xc4, 0xff));
    for (int i = 0; i < ex.zz; ++i) {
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
        const double ph = ex.notePhase + i * 0.5;
        const int side = i % 2 ? 1 : -1;
        const QPointF c = head + QPointF(side * (46 + 4 * std::sin(ph * 6.28)) * s, (-10 - 14 * std::fmod(ph, 1.0)) * s);
        noteShape(p, c, 1.05 * s, i % 2 ? QColor(0xd0, 0x4a, 0x8a) : QColor(0x3a, 0x6a, 0xd0));
    }
    for (int i = 0; i < ex.sparkles; ++i) {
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
            p.drawArc(QRectF(c.x() - 62 * s, c.y() - 20 * s, 124 * s, 40 * s), (200 + i * 8) * 16, 40 * 16);
            p.setPen(outlinePen(withAlpha(look.outline, 0.55), 2 * s));
            p.drawArc(QRectF(c.x() - 62 * s, c.y() - 20 * s, 124 * s, 40 * s), (200 + i * 8) * 16, 40 * 16);
        }
    }
    p.end();
    return img;
}

QImage renderSprite(const Look& look, const Pose& pose, int side, double keepTop)
{
    Pose q = pose;
    q.shadow = false;
    const QImage big = renderPet(look, q, Extras{}, QSize(480, 480));
    int x0 = big.width(), y0 = big.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < big.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            if (qAlpha(row[x]) > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (x1 < 0)
        return out;
    if (keepTop < 1.0) {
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
    const QImage crop = big.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    const QImage fit = crop.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&out);
    p.drawImage(QPointF((side - fit.width()) / 2.0, (side - fit.height()) / 2.0), fit);
    p.end();
    return out;
}
