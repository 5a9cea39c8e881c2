// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pet's moves as pose sequences. Each row starts and ends close to the standing pose so the
// program can blend from standing into any move and back.
#include <QString>
#include <vector>

#include "creature.h"

struct Frame {
    QString name;  // file name without extension
    Pose pose;
    Extras extras;
};

Pose standingPose(const Look& look);

// standard, dead, a1..e5, sleep1..5, f1..h10, in that order.
std::vector<Frame> petFrames(const Look& look);
