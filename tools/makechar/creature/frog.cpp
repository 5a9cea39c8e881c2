// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frog: one round body with two eye domes on top, stubby arms and splayed toes.
#include <algorithm>
#include <cmath>

#include "creature/parts.h"

namespace mc::pet {

namespace {

void frogArm(QPainter& p, const Look& L, const Pose& P, int side, double lw) {
    const double angle = side < 0 ? P.armL : P.armR;
    const Proj sh = project(side * 76, 43, P.yaw);
    const QPointF a(sh.x, -38);
    const QPointF d = armDir(angle, side, P.yaw);
    const QPointF b = a + d * 17;
    limb(p, a, b, 12, L.body, L.outline, lw);
    // Little round finger pads.
    const QPointF perp(-d.y(), d.x());
    // perp is the arm direction turned by a quarter, so the three pads fan out across the end of
    // the arm whichever way it points.
    for (int i = -1; i <= 1; ++i)
        roundDot(p, b + d * 5.5 + perp * (i * 4.6), 3.6, L.light, L.outline, lw * 0.7);
    // The palm comes last and without an outline: it hides the inner edges of the pads and joins
    // them to the arm.
    roundDot(p, b + d * 1.5, 6.2, L.body, L.outline, 0);
}

void frogFoot(QPainter& p, const Look& L, const Pose& P, int side, double lw) {
    const Proj f = project(side * 40, 31, P.yaw);
    const double lift = side < 0 ? P.footL : P.footR;
    const QPointF c(f.x, -5 - lift);
    const double w = 0.55 + 0.45 * std::abs(f.depth);
    QPainterPath foot = ellipsePath(c, 15 * w, 7.5);
    // Toes sit 8.5 apart, shifted 3 outward by side, with the middle one 1.2 lower. For the right
    // foot at full width they land at -5.5, 3 and 11.5. Uniting them with the sole gives one
    // outline round the whole foot.
    for (int i = -1; i <= 1; ++i)
        foot = foot.united(
            ellipsePath(c + QPointF(side * 3 * w + i * 8.5 * w, 5.5 + (i == 0 ? 1.2 : 0)), 4.2 * w, 3.4));
    fillOutlined(p, foot, roundShade(foot.boundingRect(), L.light, L.body, L.shade), L.outline, lw);
}

}  // namespace

void drawFrog(QPainter& p, const Look& L, const Pose& P) {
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
        // The domes become part of the body path, so they share its shading and outline and stay
        // visible from behind. Their centres and depths are kept in bumps to place the eyes later.
        body = body.united(ellipsePath(bumps[i].c, 16.5, 16));
    }

    // Limbs facing away go behind the body.
    for (int side : {-1, 1}) {
        // The loop at the end repeats these tests with the comparison reversed, so each limb is
        // drawn once, behind or in front. Change both together.
        if (project(side * 40, 31, P.yaw).depth < -0.25) frogFoot(p, L, P, side, lw);
        if (project(side * 76, 43, P.yaw).depth < -0.05) frogArm(p, L, P, side, lw);
    }

    const QRectF br = body.boundingRect();
    fillOutlined(p, body, roundShade(br, L.light, L.body, L.shade), L.outline, 0);

    p.save();
    p.setClipPath(body);
    // Belly patch on the front.
    const double cy = std::cos(rad(P.yaw));
    // The limit also protects pow() below, which would return NaN for a negative cosine.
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
    // Angles are measured from the front, and each spot lies at least 80 degrees round to one
    // side, which leaves the face clear.
    static const Spot spots[] = {{150, -60, 7},  {-150, -54, 6},   {180, -36, 8},    {125, -30, 5},
                                 {-118, -32, 5}, {165, -17, 5},    {-168, -72, 4.5}, {82, -62, 4},
                                 {-80, -60, 4},  {-100, -20, 3.5}, {100, -48, 3.5}};
    for (const Spot& s : spots) {
        // Spots higher than y = -60 use a smaller radius because the body is narrower there; those
        // at exactly -60 still use 44.
        const double rr = s.y < -60 ? 34 : 44;
        const Proj pr = project(s.theta, rr, P.yaw);
        if (pr.depth <= 0.05) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(L.extra, 0.8));
        // Spots narrow towards the edge of the body: at depth 0.25 the width is halved while the
        // height stays the same.
        p.drawEllipse(QPointF(pr.x, s.y), s.r * std::sqrt(pr.depth), s.r * 0.9);
    }
    // Rim shade along the bottom so the belly looks round.
    QLinearGradient rim(QPointF(0, -20), QPointF(0, -2));
    rim.setColorAt(0, withAlpha(L.shade, 0));
    rim.setColorAt(1, withAlpha(L.shade, 0.35));
    p.setBrush(rim);
    // Wider than the body on purpose; the clip set above trims it to the silhouette.
    p.drawRect(QRectF(-60, -20, 120, 20));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(L.outline, lw));
    p.drawPath(body);
    gloss(p, QPointF(-16 + 12 * std::sin(rad(P.yaw)), -62), 13, 7, 0.5);

    // Eyes sit in the domes and vanish round the back.
    for (const Bump& b : bumps) {
        gloss(p, b.c + QPointF(-5, -8), 6, 3.5, 0.55);
        // Near the edge the eye is about a third of its full width, then it is dropped, while the
        // dome and its gloss remain.
        if (b.depth > 0.08)
            drawEye(p, L, P, b.c + QPointF(b.side * 0 + 3 * std::sin(rad(P.yaw)), 1), 0.3 + 0.7 * b.depth,
                    b.side, lw, true);
    }
    // The mouth lasts until just past profile, where the cosine may be slightly negative, so its
    // width is held at 0.3 or more.
    if (cy > -0.05) {
        const double sy = std::sin(rad(P.yaw));
        if (P.blush) {
            for (int side : {-1, 1}) {
                const Proj c = project(side * 52, 42, P.yaw);
                if (c.depth > 0.1) blush(p, L, QPointF(c.x, -48), std::max(0.3, c.depth), 8, 5);
            }
        }
        drawMouth(p, L, P, QPointF(38 * sy, -53), std::max(0.3, cy), lw, true);
    }

    // Near limbs come after the face, so a raised hand can cover the mouth or an eye.
    for (int side : {-1, 1}) {
        if (project(side * 40, 31, P.yaw).depth >= -0.25) frogFoot(p, L, P, side, lw);
        if (project(side * 76, 43, P.yaw).depth >= -0.05) frogArm(p, L, P, side, lw);
    }
}

}  // namespace mc::pet
