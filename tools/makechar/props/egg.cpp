// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The egg the pet hatches from, frame by frame.
#include "props.h"
#include "props/kit.h"

using namespace mc;
using namespace mc::prop;

// Paints one frame of the wobbling, cracking egg into a transparent image of canvas times scale
// pixels. Lengths are laid out for a canvas 160 high: s converts them to canvas units, and the
// painter's scale converts those to pixels. The painter then moves to the ground point and tilts,
// so shell, pattern and cracks share the egg's own coordinates, with negative y going up. After
// that the transform drops back to plain scale for the wobble marks and twinkles. frame indexes a
// table of five tilts, so it has to be 0 to 4.
QImage drawEgg(const Look& look, int frame, QSize canvas, int scale) {
    QImage img(canvas * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be cleared before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const double s = canvas.height() / 160.0;
    const QPointF ground(canvas.width() / 2.0, canvas.height() - 10 * s);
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

    // A point is tilted first, then sized, then moved, so the egg rocks about the ground point
    // just below its base.
    p.translate(ground);
    p.scale(s, s);
    p.rotate(tilt[frame]);
    const double lw = 3;
    QPainterPath egg;
    const int n = 120;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const double sn = std::sin(t), cs = std::cos(t);
        // y grows downwards, so a negative sn is the upper half, which is taller and narrower. The
        // shell spans y -98 to -2. At 225 degrees rx is 36 - 3.18 = 32.82.
        const double rx = 36 - 5 * (sn < 0 ? -sn : 0) * 0.9;
        const double ry = sn < 0 ? 56 : 40;
        const QPointF pt(rx * cs, -42 + ry * sn * (sn > 0 ? 1.0 : 1.0));
        if (i == 0)
            egg.moveTo(pt);
        else
            egg.lineTo(pt);
    }
    egg.closeSubpath();
    // Fills the shell with line width 0. The real outline is drawn after the pattern, which would
    // otherwise cover part of it.
    fillOutlined(
        p, egg,
        roundShade(egg.boundingRect(), lighter(look.eggBase, 0.6), look.eggBase, darker(look.eggBase, 0.18)),
        look.outline, 0);

    p.save();
    // Keeps pattern and rim shading inside the shell until the restore.
    p.setClipPath(egg);
    p.setPen(Qt::NoPen);
    if (look.eggPattern == "zigzag") {
        QPainterPath band;
        band.moveTo(-50, -44);
        // The top edge runs left to right and the bottom edge comes back. Even points lie at -40
        // and -28, odd ones at -52 and -40, so the band is 12 thick throughout.
        for (int i = 0; i <= 10; ++i) band.lineTo(-50 + i * 10, (i % 2) ? -52 : -40);
        band.lineTo(50, -30);
        for (int i = 10; i >= 0; --i) band.lineTo(-50 + i * 10, (i % 2) ? -40 : -28);
        band.closeSubpath();
        p.setBrush(look.eggMark);
        p.drawPath(band);
        p.setBrush(darker(look.eggMark, 0.2));
        Rng r(5);
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(r.range(-30, 30), r.range(-90, -60) + (i % 2) * r.range(40, 58)), 2.2, 1.8);
    } else {
        // Every pattern name other than "zigzag" ends up here with spots.
        p.setBrush(look.eggMark);
        const QPointF spots[] = {{-16, -70}, {12, -80}, {20, -50}, {-22, -36},
                                 {6, -24},   {-4, -56}, {26, -22}, {-28, -58}};
        const double rr[] = {7, 5, 8, 6, 7, 4.5, 4, 4};
        for (int i = 0; i < 8; ++i) p.drawEllipse(spots[i], rr[i], rr[i] * 0.85);
    }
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
        const QPointF pts[] = {{-35, -58}, {-24, -64}, {-16, -54}, {-6, -66},
                               {4, -55},   {14, -67},  {22, -57},  {34, -63}};
        // Frames 2, 3 and 4 use 4, 6 and 8 points, so the crack ends at x -6, 14 and 34 in turn.
        const int count = frame == 2 ? 4 : (frame == 3 ? 6 : 8);
        QPainterPath c;
        c.moveTo(pts[0]);
        for (int i = 1; i < count; ++i) c.lineTo(pts[i]);
        p.setPen(outlinePen(withAlpha(Qt::white, 0.7), lw * 1.6));
        p.drawPath(c.translated(0.8, 1.2));
        p.setPen(outlinePen(look.outline, lw * 0.9));
        p.drawPath(c);
        if (frame == 4) {
            p.setPen(outlinePen(look.outline, lw * 0.7));
            p.drawLine(QPointF(-6, -66), QPointF(-2, -76));
            p.drawLine(QPointF(14, -67), QPointF(18, -60));
        }
    }
    // Replaces the whole transform, so the marks below stay upright, but their lengths now have to
    // be multiplied by s by hand.
    p.setTransform(QTransform::fromScale(scale, scale));
    if (frame >= 1) {
        // Wobble marks on the side the egg tips towards.
        const double side = tilt[frame] > 0 ? 1 : -1;
        p.setPen(outlinePen(withAlpha(look.outline, 0.75), 2.4 * s));
        for (int i = 0; i < 2; ++i) {
            const double x = ground.x() + side * (52 + i * 8) * s;
            const double y = ground.y() - (70 - i * 12) * s;
            p.drawLine(QPointF(x, y), QPointF(x + side * 6 * s, y - 6 * s));
        }
    }
    if (frame == 4) {
        sparkle(p, ground + QPointF(-48 * s, -104 * s), 8 * s, QColor(0xff, 0xd2, 0x3a));
        sparkle(p, ground + QPointF(46 * s, -118 * s), 6 * s, QColor(0xff, 0xd2, 0x3a));
    }
    // The painter still refers to img, so painting is ended before the image is handed back.
    p.end();
    return img;
}
