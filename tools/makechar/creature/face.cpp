// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Eyes, mouths and cheeks.
#include <algorithm>
#include <cmath>

#include "creature/parts.h"

namespace mc::pet {

namespace {

// Turns a wink into one expression per eye: side 1 gets the happy arc, side -1 stays open. drawEye
// switches on this result, so it never actually meets Wink there.
Eyes eyeFor(const Pose& pose, int side) {
    if (pose.eyes == Eyes::Wink) return side > 0 ? Eyes::Happy : Eyes::Open;
    return pose.eyes;
}

}  // namespace

// Everything after the translate is drawn around the eye's own centre, and sx narrows it sideways
// as the head turns. The frog gets a radius of 11 instead of 8 and a white eyeball at all times;
// otherwise the white appears just for Wide.
void drawEye(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, int side, double lw,
             bool frog) {
    const Eyes e = eyeFor(pose, side);
    p.save();
    p.translate(c);
    p.scale(sx, 1);
    const double r = frog ? 11.0 : 8.0;
    // The gaze is applied before sx takes effect, so a turned eye also moves its pupil less: lookX
    // 1 on the frog is 3.6 units, or 1.8 at sx 0.5.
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
                // A wide eye without frog grows from 8 to 9.5. The frog's keeps its 11 and looks
                // startled because the pupil below shrinks from 6.8 to 4.4.
                roundDot(p, QPointF(0, 0), e == Eyes::Wide && !frog ? r + 1.5 : r, g, L.outline, lw * 0.75);
            }
            QPointF pc = look;
            // The 0 is never drawn: pr is read just in the else branch, which needs frog or Wide,
            // and both give it a real size.
            double pr = frog ? 6.8 : 0;
            if (e == Eyes::Wide) pr = frog ? 4.4 : 4.6;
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
                // Highlights are sized and placed by the pupil radius, so they shrink with it:
                // about 2.4 units at 6.8 and 1.6 at 4.4.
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
                // The lid ends exactly where the lash line goes: for r = 8 it starts at -10 and is
                // 9.2 high, which ends at -0.8. The circular clip trims its square corners to the
                // eye.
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
            // A quadratic curve passes halfway to its control point, so with r = 8 this lid sags
            // to about 1.9, not to 4.8. The happy arc uses the same idea upwards and peaks at
            // -1.8.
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

void drawMouth(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, double lw, bool frog) {
    p.save();
    p.translate(c);
    // Mouth shapes are laid out at frog size and squeezed for the other body plan. Scaling thins
    // an ordinary pen as well, hence the larger 1.3 line factor below.
    p.scale(sx * (frog ? 1.0 : 0.62), frog ? 1.0 : 0.7);
    const QColor inside = mix(L.outline, QColor(0x9a, 0x20, 0x30), 0.55);
    const QColor tongue = L.accent;
    const QPen pen = outlinePen(L.outline, lw * (frog ? 0.9 : 1.3));
    // w is half the width, top the height of the corners and depth the lowest point. The order
    // matters: dark fill, then a tongue clipped to the mouth, then the outline, so that neither
    // fill nor tongue covers the line.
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
                // Two small arcs meet at the centre to form a muzzle smile, where the frog has one
                // wide curve.
                m.moveTo(-9, -1);
                m.quadTo(-4.5, 6, 0, 0);
                m.quadTo(4.5, 6, 9, -1);
            }
            if (pose.mouth == Mouth::Tongue) {
                QPainterPath t;
                // The tongue goes down before the smile line is stroked, so it seems to hang from
                // behind the lip.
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
        case Mouth::Open: openShape(frog ? 12 : 9, frog ? 12 : 12, frog ? -2 : 0); break;
        case Mouth::Grin: openShape(frog ? 17 : 12, frog ? 16 : 14, -3); break;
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
            // Centred near the bottom edge, so the clip leaves just the upper part of the tongue
            // showing, from y = 9 down.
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

// Draws a circle of radius rx and lets the painter squash it, so the gradient is squashed along
// with the shape and still fades to nothing at the rim. With rx 6.5, ry 4 and sx 0.5 the patch
// ends up 3.25 by 4 in half-axes. rx must not be 0, as it divides ry.
void blush(QPainter& p, const Look& L, QPointF c, double sx, double rx, double ry) {
    QRadialGradient g(c, rx);
    g.setColorAt(0, withAlpha(L.accent, 0.75));
    g.setColorAt(1, withAlpha(L.accent, 0.0));
    p.save();
    // Moving to c and back again around the scale keeps the centre fixed; scaling alone would drag
    // the cheek towards the origin.
    p.translate(c);
    p.scale(sx, ry / rx);
    p.translate(-c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, rx);
    p.restore();
}

}  // namespace mc::pet
