// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pet itself, drawn from a pose so that every frame of every move is the same creature.
#include <QImage>
#include <QPainter>
#include <QSize>

#include "look.h"

enum class Eyes { Open, Closed, Happy, Wide, Dead, Half, Wink };
enum class Mouth { Smile, Open, Small, Flat, Yawn, Grin, Tongue, Sad, Ooh };

struct Pose {
    double dx = 0, dy = 0;        // whole-body offset; negative dy lifts the pet off the ground
    double rot = 0;               // whole-body roll in degrees about the middle of the body
    double squash = 1;            // >1 squats wide and low, <1 stretches tall and thin
    double yaw = 0;               // 0 faces the viewer, 90 faces right, 180 shows the back
    double headTilt = 0;          // degrees, positive leans the head to the viewer's right
    double armL = 22, armR = 22;  // 0 hangs down, 90 points sideways, 180 points straight up
    double earL = 0, earR = 0;    // degrees of ear swing, positive outward
    double tail = 0;              // degrees of tail swing
    double footL = 0, footR = 0;  // how far each foot is lifted
    Eyes eyes = Eyes::Open;
    double lookX = 0, lookY = 0;  // pupil direction, -1..1
    Mouth mouth = Mouth::Smile;
    bool blush = true;
    bool shadow = true;
    double line = 1;  // outline thickness factor; tiny sprites need bolder lines
};

// Extra things drawn around the pet in canvas space: they are not part of the body.
struct Extras {
    int zz = 0;         // number of sleep letters
    double zzRise = 0;  // 0..1 how far the letters have floated up
    int notes = 0;      // music notes for dances
    double notePhase = 0;
    int sparkles = 0;
    double sparklePhase = 0;
    bool halo = false;
    bool flower = false;
    bool motion = false;  // little speed arcs beside the pet
    bool sweat = false;
    bool hearts = false;
};

// Draws the pet with its feet at the painter's origin, y pointing down; the creature is about
// 100 units tall before the pose moves it.
void drawCreature(QPainter& p, const Look& look, const Pose& pose);

// The pet pose on a transparent canvas of the given size, feet resting near the bottom. Scale 2
// draws the same picture with twice the pixels each way, for sharp screens.
QImage renderPet(const Look& look, const Pose& pose, const Extras& extras, QSize canvas, int scale);

// The pet pose cropped to its drawn pixels and fitted, centred, into a square of side px.
// keepTop < 1 keeps only that upper share of the pet: at tiny sizes a head reads better than a
// whole body shrunk to a smudge.
QImage renderSprite(const Look& look, const Pose& pose, int side, double keepTop, int scale);

// Scale the creature is drawn at on the standard pet canvas.
double petScale(const Look& look);
