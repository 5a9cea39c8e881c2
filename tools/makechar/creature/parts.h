// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pieces the creature is built from, shared by the two body plans.
#include <QPainter>
#include <QPainterPath>

#include "creature.h"
#include "look.h"
#include "paint.h"

namespace mc::pet {

// Where a feature sitting at angle theta around the body's vertical axis ends up once the pet
// has turned by yaw: its sideways offset and how much it faces the viewer (negative = hidden).
struct Proj {
    double x, depth;
};
Proj project(double thetaDeg, double radius, double yawDeg);

// An egg-ish body: narrower on top than at the bottom, which reads as soft and sitting.
QPainterPath blob(QPointF c, double rxTop, double rxBot, double ryTop, double ryBot);
// A limb drawn as a thick rounded stroke with an outline: arms and legs of both species.
void limb(QPainter& p, QPointF a, QPointF b, double thick, const QColor& fill, const QColor& line, double lw);
void roundDot(QPainter& p, QPointF c, double r, const QBrush& fill, const QColor& line, double lw);
// Arm direction for an arm angle: 0 hangs down, 90 sideways, 180 up. The sideways part shrinks
// and flips as the pet turns, so arms stay on the correct shoulder from every side.
QPointF armDir(double angleDeg, int side, double yawDeg);

// The face: eyes, mouth and blushing cheeks, placed by the body plan.
void drawEye(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, int side, double lw,
             bool frog);
void drawMouth(QPainter& p, const Look& L, const Pose& pose, QPointF c, double sx, double lw, bool frog);
void blush(QPainter& p, const Look& L, QPointF c, double sx, double rx, double ry);

// The two body plans, feet at the origin.
void drawFrog(QPainter& p, const Look& L, const Pose& P);
void drawFox(QPainter& p, const Look& L, const Pose& P);

}  // namespace mc::pet
