// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fox kit: big head with pointed ears, a small round body and a plume of a tail.
#include <algorithm>
#include <cmath>

#include "creature/parts.h"

namespace mc::pet {

namespace {

// One plume, drawn leaning right, serves every view: m mirrors and narrows it. At yaw 0 m is 1; at
// yaw 90 it is -1.3, clamped to -1, so the tail trails to the left of a pet that faces right.
void foxTail(QPainter& p, const Look& L, const Pose& P, double lw) {
    const double sy = std::sin(rad(P.yaw)), cy = std::cos(rad(P.yaw));
    double m = cy - 1.3 * sy;
    // Near yaw 38 m passes through zero and the tail would collapse to a sliver. Holding it at
    // half width or more makes it flip sides in one step instead.
    if (std::abs(m) < 0.5) m = m < 0 ? -0.5 : 0.5;
    m = std::clamp(m, -1.0, 1.0);
    p.save();
    p.translate(-16 * sy + 10 * cy * (m > 0 ? 1 : -1), -14);
    p.scale(m, 1);
    // Rotating inside the mirrored frame makes the swing flip together with the tail, so a given
    // P.tail bends the plume the same way relative to its own shape.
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
    // This shape deliberately overshoots the plume. The clip cuts it to fit, and only its lower
    // curve is seen, as the border between tip and fur.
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

void foxEar(QPainter& p, const Look& L, const Pose& P, int side, double lw) {
    const Proj pr = project(side * 36, 22, P.yaw);
    // Multiplying by side mirrors the ears: both rest 16 degrees outward, and a positive earL or
    // earR adds to that. An earL of 10 rotates the left ear by -26.
    const double swing = side * (16 + (side < 0 ? P.earL : P.earR));
    p.save();
    p.translate(pr.x, -96);
    p.rotate(swing);
    // An ear seen edge-on keeps 55% of its width, 6.6 of 12, so it never vanishes during a turn.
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
    // The inner ear shows just while the ear faces the viewer; from behind it is plain fur with
    // the coloured tip.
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

void foxArm(QPainter& p, const Look& L, const Pose& P, int side, double lw) {
    // The head is big and low, so a raised arm goes up and outwards in a V rather than past the
    // cheeks, and reaches further to clear them.
    const double asked = side < 0 ? P.armL : P.armR;
    // Angles past 110 are compressed, not cut off, so the movement stays continuous: 110 stays 110
    // and 180 becomes 131.
    const double angle = asked > 110 ? 110 + (asked - 110) * 0.3 : asked;
    const Proj sh = project(side * 72, 22, P.yaw);
    const QPointF a(sh.x, -40);
    const QPointF d = armDir(angle, side, P.yaw);
    // Length follows the compressed angle: 14 units up to 60 degrees, 19 at 90, and the full 24
    // from 120 on.
    const double len = 14 + 10 * std::clamp((angle - 60) / 60.0, 0.0, 1.0);
    const QPointF b = a + d * len;
    limb(p, a, b, 10, L.body, L.outline, lw);
    roundDot(p, b + d * 1.5, 5.6, L.extra, L.outline, lw * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 0.35));
    p.drawEllipse(b + d * 1.5 + QPointF(-1.5, -1.8), 1.8, 1.5);
}

void foxFoot(QPainter& p, const Look& L, const Pose& P, int side, double lw) {
    const Proj f = project(side * 38, 17, P.yaw);
    const double lift = side < 0 ? P.footL : P.footR;
    const QPointF c(f.x, -5 - lift);
    // Feet narrow to 60% when side-on. The leg stub hangs from the same centre c, so a lifted foot
    // takes its leg along.
    const double w = 0.6 + 0.4 * std::abs(f.depth);
    limb(p, c + QPointF(0, -8), c, 10 * w, L.body, L.outline, lw);
    QPainterPath foot = ellipsePath(c, 9.5 * w, 6.2);
    fillOutlined(p, foot, roundShade(foot.boundingRect(), mix(L.extra, Qt::white, 0.25), L.extra, L.extra),
                 L.outline, lw);
}

}  // namespace

// Paints strictly from back to front, since nothing but the order of calls decides what hides
// what. The tail comes first, or last once the pet has turned more than about 102 degrees away and
// the tail is nearest the viewer.
void drawFox(QPainter& p, const Look& L, const Pose& P) {
    const double lw = 3.0 * P.line;
    const double sy = std::sin(rad(P.yaw)), cy = std::cos(rad(P.yaw));
    const bool tailFront = cy < -0.2;

    if (!tailFront) foxTail(p, L, P, lw);
    for (int side : {-1, 1}) {
        // Each limb is tested here and again with the opposite comparison further down, so it is
        // drawn exactly once. Angles, radii and thresholds must match in both places and agree
        // with those inside foxFoot and foxArm, or a limb could be drawn twice, be lost or be
        // layered wrongly.
        if (project(side * 38, 17, P.yaw).depth < -0.25) foxFoot(p, L, P, side, lw);
        if (project(side * 72, 22, P.yaw).depth < -0.05) foxArm(p, L, P, side, lw);
    }

    // Body.
    const QPainterPath body = blob(QPointF(0, -27), 20, 26, 27, 24);
    // Passes a line width of 0 because the real outline is stroked after the belly patch, which
    // would otherwise paint over its inner half. The head below works the same way.
    fillOutlined(p, body, roundShade(body.boundingRect(), L.light, L.body, L.shade), L.outline, 0);
    p.save();
    p.setClipPath(body);
    // Besides hiding the belly from behind, this keeps pow() away from a negative cosine, which
    // with the exponent 0.8 would give NaN. At yaw 60 the patch is about 8.3 units in half-width
    // and centred 15.6 to the right.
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
        if (project(side * 38, 17, P.yaw).depth >= -0.25) foxFoot(p, L, P, side, lw);
    }

    // Head, tilted about the neck.
    p.save();
    // The tilt stays in force until the matching restore after the nose, so ears, mask and face
    // all lean together while the arms drawn later stay upright.
    const QPointF neck(0, -50);
    p.translate(neck);
    p.rotate(P.headTilt);
    p.translate(-neck);

    // Ears go down before the head so that its fill covers their open lower ends.
    for (int side : {-1, 1}) foxEar(p, L, P, side, lw);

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
        // Merging tufts and snout into one path gives a single outline with no seams across the
        // fur.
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
        // At yaw 0 the sign test picks -1, but reach is 0 there, so the muzzle stays centred.
        p.drawEllipse(QPointF(30 * sy * 0.9 + (sy > 0 ? 1 : -1) * 8 * reach, -61), 12 * k + 3 + 5 * reach,
                      10 - 2 * reach);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(head);
    gloss(p, QPointF(-14 + 10 * sy, -92), 10, 5.5, 0.45);

    if (cy > 0.0) {
        for (int side : {-1, 1}) {
            const Proj pr = project(side * 34, 25, P.yaw);
            // The eyes are tested one by one, so the far eye disappears before the near one; a
            // visible eye is squeezed to no less than about 0.41 of its width.
            if (pr.depth > 0.1) drawEye(p, L, P, QPointF(pr.x, -79), 0.35 + 0.65 * pr.depth, side, lw, false);
        }
        if (P.blush) {
            for (int side : {-1, 1}) {
                const Proj pr = project(side * 46, 30, P.yaw);
                if (pr.depth > 0.1) blush(p, L, QPointF(pr.x, -67), std::max(0.3, pr.depth), 6.5, 4);
            }
        }
        // Nose and mouth share this position, with the mouth set slightly further back in a turn:
        // at yaw 30 the nose is near 18.9 and the mouth near 16.1.
        const double nx = 32 * sy + (sy > 0 ? 1 : -1) * 10 * reach;
        drawMouth(p, L, P, QPointF(nx * 0.9 - (sy > 0 ? 1 : -1) * 3 * reach, -61), std::max(0.35, cy), lw,
                  false);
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
        // Drawn after the head, so a raised paw passes in front of the face.
        if (project(side * 72, 22, P.yaw).depth >= -0.05) foxArm(p, L, P, side, lw);
    }
    if (tailFront) foxTail(p, L, P, lw);
}

}  // namespace mc::pet
