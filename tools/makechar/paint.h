// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small drawing helpers shared by the creature and the props.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace mc {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) {
    return deg * kPi / 180.0;
}

inline QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

inline QColor withAlpha(QColor c, double a) {
    c.setAlphaF(a);
    return c;
}

inline QPen outlinePen(const QColor& c, double w) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A soft top-left lit fill: the light colour near the highlight, the base colour in the middle
// and the shade colour at the far rim, which is what gives the flat shapes their roundness.
inline QBrush roundShade(const QRectF& r, const QColor& light, const QColor& base, const QColor& shade) {
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.62,
                      QPointF(r.left() + r.width() * 0.36, r.top() + r.height() * 0.3));
    g.setColorAt(0.0, light);
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, shade);
    return QBrush(g);
}

inline void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& line,
                         double w) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    if (w > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(line, w));
        p.drawPath(path);
    }
}

inline QPainterPath ellipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// A glossy highlight: a soft white ellipse that fades out.
inline void gloss(QPainter& p, QPointF c, double rx, double ry, double alpha = 0.55) {
    QRadialGradient g(c, std::max(rx, ry));
    g.setColorAt(0, QColor(255, 255, 255, int(255 * alpha)));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(c);
    p.scale(1, ry / rx);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// A four-pointed twinkle.
inline void sparkle(QPainter& p, QPointF c, double r, const QColor& col) {
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x(), c.y(), c.x() + r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    s.quadTo(c.x(), c.y(), c.x() - r, c.y());
    s.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(s);
}

// A five-pointed star with rounded look, centred on c.
inline QPainterPath starPath(QPointF c, double outer, double inner, double turnDeg = -90) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = rad(turnDeg + i * 36.0);
        const double r = (i % 2) ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// Deterministic noise so every build draws and sounds exactly the same.
struct Rng {
    quint64 s;
    explicit Rng(quint64 seed) : s(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    quint64 next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    double uniform() { return double(next() >> 11) / double(1ULL << 53); }  // [0,1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
};

}  // namespace mc
