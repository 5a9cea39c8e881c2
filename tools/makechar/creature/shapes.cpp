// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shapes and placement shared by both body plans.
#include <algorithm>
#include <cmath>

#include "creature/parts.h"

namespace mc::pet {

// An angle of 0 faces the viewer. The second value is the cosine, 1 at the front, 0 at the edge
// and -1 behind: a point at 90 degrees under a yaw of 90 gives x of about 0 and -1, so it has gone
// round the back.
Proj project(double thetaDeg, double radius, double yawDeg) {
    const double a = rad(thetaDeg + yawDeg);
    return {radius * std::sin(a), std::cos(a)};
}

QPainterPath blob(QPointF c, double rxTop, double rxBot, double ryTop, double ryBot) {
    QPainterPath path;
    const int n = 144;
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const double s = std::sin(t), co = std::cos(t);
        // Y grows downwards, so w is 0 at the top and 1 at the bottom; the sides use the mean of
        // rxTop and rxBot.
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

void limb(QPainter& p, QPointF a, QPointF b, double thick, const QColor& fill, const QColor& line,
          double lw) {
    p.setBrush(Qt::NoBrush);
    // The wider line goes down first and shows as a rim of lw on each side: thick 10 and lw 2 put
    // 14 under 10.
    p.setPen(outlinePen(line, thick + 2 * lw));
    p.drawLine(a, b);
    p.setPen(outlinePen(fill, thick));
    p.drawLine(a, b);
}

void roundDot(QPainter& p, QPointF c, double r, const QBrush& fill, const QColor& line, double lw) {
    p.setPen(lw > 0 ? outlinePen(line, lw) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

QPointF armDir(double angleDeg, int side, double yawDeg) {
    const double a = rad(angleDeg);
    double c = std::cos(rad(yawDeg));
    // In profile the cosine is near 0 and would fold the arm into the body, so at least 0.35 of
    // its sideways reach is kept.
    if (std::abs(c) < 0.35) c = c < 0 ? -0.35 : 0.35;
    return {side * std::sin(a) * c, std::cos(a)};
}

}  // namespace mc::pet
