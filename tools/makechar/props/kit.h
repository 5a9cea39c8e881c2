// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every prop drawing shares: the 100 x 100 box it is drawn in, the ink and the shading.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "look.h"
#include "paint.h"

namespace mc::prop {

// Props are drawn in a 100 x 100 box and scaled to the requested size; lw is the outline width
// in those box units, chosen so the outline stays about the same on screen at any size. A box of
// a given side drawn at scale 2 is the same picture with twice the pixels each way.
struct Box {
    QImage img;
    QPainter p;
    double lw;
    Box(int side, int scale) : img(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied) {
        img.fill(Qt::transparent);
        p.begin(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side * scale / 100.0, side * scale / 100.0);
        lw = (1.3 + side / 55.0) * 100.0 / side;
    }
    QImage done() {
        p.end();
        return img;
    }
};

inline const QColor kInk(0x3a, 0x24, 0x1c);

inline QColor darker(const QColor& c, double t = 0.45) {
    return mix(c, QColor(0x2a, 0x14, 0x10), t);
}
inline QColor lighter(const QColor& c, double t = 0.45) {
    return mix(c, Qt::white, t);
}

inline void shaded(QPainter& p, const QPainterPath& path, const QColor& base, double lw,
                   const QColor& line = QColor()) {
    fillOutlined(p, path, roundShade(path.boundingRect(), lighter(base, 0.45), base, darker(base, 0.3)),
                 line.isValid() ? line : darker(base, 0.65), lw);
}

inline QPainterPath leafPath(QPointF base, QPointF tip, double width) {
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    const QPointF nn = n / len * width;
    QPainterPath l;
    l.moveTo(base);
    l.quadTo(base + d * 0.5 + nn, tip);
    l.quadTo(base + d * 0.5 - nn, base);
    return l;
}

inline void leaf(QPainter& p, QPointF base, QPointF tip, double width, double lw,
                 QColor c = QColor(0x5c, 0xb8, 0x45)) {
    shaded(p, leafPath(base, tip, width), c, lw);
    p.setPen(outlinePen(darker(c, 0.4), lw * 0.5));
    p.drawLine(base, base + (tip - base) * 0.8);
}

inline void shine(QPainter& p, QPointF c, double rx, double ry, double a = 0.7) {
    gloss(p, c, rx, ry, a);
}
// A little smiling mouth in ink, from `from` to `to`, sagging towards `low`.
inline void smile(QPainter& p, QPointF from, QPointF low, QPointF to, double width) {
    p.setPen(outlinePen(kInk, width));
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(from);
    m.quadTo(low, to);
    p.drawPath(m);
}

// The treats and toys, each drawn into the box with outline width lw.
void strawberry(QPainter& p, double lw);
void cherries(QPainter& p, double lw);
void apple(QPainter& p, double lw, const QColor& c = QColor(0xe4, 0x3a, 0x32));
void berry(QPainter& p, double lw);
void blueberry(QPainter& p, double lw);
void watermelon(QPainter& p, double lw);
void grapes(QPainter& p, double lw);
void carrot(QPainter& p, double lw);
void cupcake(QPainter& p, double lw);
void donut(QPainter& p, double lw);
void cheese(QPainter& p, double lw);
void cookie(QPainter& p, double lw);
void icecream(QPainter& p, double lw);
void fly(QPainter& p, double lw);
void mushroom(QPainter& p, double lw);
void ball(QPainter& p, double lw, const QColor& c);
void leafItem(QPainter& p, double lw);
void starItem(QPainter& p, double lw);
void acorn(QPainter& p, double lw);
void fish(QPainter& p, double lw);
void bone(QPainter& p, double lw);

}  // namespace mc::prop
