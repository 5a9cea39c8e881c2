// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moves.h"

#include <cmath>

namespace {

// Adds a row with the given base name; the builder receives the frame index (0-based) and the
// row length and edits a copy of the standing pose.
template <typename F>
void row(std::vector<Frame>& out, const Look& look, const QString& base, int count, F&& build) {
    // Frames are named from 1 while the builder sees i from 0, so base "a" with i 0 gives a1. Each
    // frame starts from a new standing pose, so a builder sets just what differs and nothing
    // carries over from the frame before.
    for (int i = 0; i < count; ++i) {
        Frame f{base + QString::number(i + 1), standingPose(look), Extras{}};
        build(i, count, f.pose, f.extras);
        out.push_back(f);
    }
}

}  // namespace

Pose standingPose(const Look& look) {
    Pose p;
    // The frog keeps whatever tail value Pose starts with; the fox starts from an explicit 0.
    if (look.species == "fox") p.tail = 0;
    return p;
}

std::vector<Frame> petFrames(const Look& look) {
    // The builders capture this by reference, which works because row calls them at once and keeps
    // none of them.
    const bool fox = look.species == "fox";
    std::vector<Frame> out;
    out.push_back({"standard", standingPose(look), {}});

    {
        // Lying on its back with a halo: gone, but peacefully.
        Frame d{"dead", standingPose(look), {}};
        // Close to a quarter turn backwards. The two body plans need different shifts to lie in
        // place, so dx and dy are chosen per species along with the angle.
        d.pose.rot = fox ? -84 : -88;
        d.pose.dy = fox ? 14 : -4;
        d.pose.dx = fox ? -2 : 4;
        d.pose.eyes = Eyes::Dead;
        d.pose.mouth = Mouth::Small;
        d.pose.blush = false;
        d.pose.armL = 10;
        d.pose.armR = 45;
        d.pose.tail = fox ? 20 : 0;
        d.extras.halo = true;
        d.extras.flower = true;
        out.push_back(d);
    }

    // a: a happy hop.
    row(out, look, "a", 5, [&](int i, int, Pose& p, Extras& e) {
        // These tables hold one entry per frame and are indexed directly by i, so the count given
        // to row must not exceed their length. The same goes for the tables in the rows below.
        static const double squash[] = {1.05, 1.18, 0.9, 0.94, 1.0};
        // Negative values lift the pet, as y grows downwards. The second frame stays on the ground
        // with the largest squash, a crouch before the take-off in the third.
        static const double dy[] = {0, 0, -12, -22, -26};
        static const double arm[] = {28, 22, 120, 150, 165};
        p.squash = squash[i];
        p.dy = dy[i];
        p.armL = p.armR = arm[i];
        p.eyes = i == 1 ? Eyes::Closed : (i >= 3 ? Eyes::Happy : Eyes::Open);
        p.mouth = i == 0 ? Mouth::Smile : (i == 1 ? Mouth::Small : (i == 2 ? Mouth::Open : Mouth::Grin));
        p.footL = p.footR = i >= 2 ? 3 : 0;
        // The ears swing further as the hop rises: 0, 0, -16, -20 and -24 over the five frames.
        p.earL = p.earR = i >= 2 ? -8 - 4 * i : 0;
        p.tail = -10 * i;
        if (i == 4) e.sparkles = 3;
    });

    // b: a wave with the right arm.
    row(out, look, "b", 5, [&](int i, int, Pose& p, Extras&) {
        static const double arm[] = {45, 95, 140, 168, 128};
        // The head tilt grows with the raised arm and eases off in the last frame, where the arm
        // drops from 168 to 128.
        static const double tilt[] = {2, 5, 8, 11, 6};
        p.armR = arm[i];
        p.headTilt = tilt[i];
        p.rot = i * 1.2;
        p.eyes = i == 4 ? Eyes::Wink : (i >= 2 ? Eyes::Happy : Eyes::Open);
        p.mouth = i <= 1 ? Mouth::Smile : (i == 4 ? Mouth::Grin : Mouth::Open);
        p.earR = 6 * i;
        p.tail = 8 * i;
    });

    // c: looks left, then right, then a slow blink.
    row(out, look, "c", 5, [&](int i, int, Pose& p, Extras&) {
        static const double lx[] = {-0.5, -1, 1, 0, 0};
        // Yaw has the same sign as lookX, so head and eyes turn the same way. The first frame goes
        // part of the way, -8 against -20, to lead into the full look left.
        static const double yaw[] = {-8, -20, 18, 0, 0};
        static const double tilt[] = {-3, -7, 7, 2, 4};
        p.lookX = lx[i];
        p.yaw = yaw[i];
        p.headTilt = tilt[i];
        p.eyes = i == 3 ? Eyes::Half : (i == 4 ? Eyes::Closed : Eyes::Open);
        p.mouth = i == 2 ? Mouth::Ooh : Mouth::Smile;
        p.earL = i == 1 ? 12 : 0;
        p.earR = i == 2 ? 12 : 0;
        p.tail = i == 4 ? 10 : 0;
    });

    // d: a big stretch ending in a yawn.
    row(out, look, "d", 5, [&](int i, int, Pose& p, Extras&) {
        static const double arm[] = {40, 90, 130, 160, 176};
        // Squash falls from 1.0 to 0.86 while the arms climb from 40 to 176, so the body lengthens
        // with the reach.
        static const double squash[] = {1.0, 0.97, 0.93, 0.89, 0.86};
        p.armL = p.armR = arm[i];
        p.squash = squash[i];
        p.footL = p.footR = i >= 3 ? 2.5 : 0;
        p.eyes = i <= 1 ? Eyes::Open : (i == 2 ? Eyes::Half : Eyes::Closed);
        p.mouth = i <= 1 ? Mouth::Smile : (i == 2 ? Mouth::Small : (i == 3 ? Mouth::Ooh : Mouth::Yawn));
        p.lookY = i == 1 ? -0.6 : 0;
        p.earL = p.earR = -5 * i;
        p.tail = -6 * i;
    });

    // e: turns right round to show its back.
    row(out, look, "e", 5, [&](int i, int, Pose& p, Extras&) {
        // Gives 0, 45, 90, 135 and 180 degrees, so the row ends on the back view instead of
        // completing the circle.
        p.yaw = i * 45.0;
        p.lookX = i >= 1 ? 0.6 : 0;
        p.armL = p.armR = 24 + 6 * i;
        // The sine takes radians, so this is a wag and not a turn: about 0, 12, 1.7, -11.7 and
        // -3.4 for the five frames.
        p.tail = fox ? 12 * std::sin(i * 1.5) : 0;
        p.footR = i == 2 ? 4 : 0;
        p.footL = i == 3 ? 4 : 0;
    });

    // The sleeping row: slow breaths while the letters drift up.
    row(out, look, "sleep", 5, [&](int i, int, Pose& p, Extras& e) {
        static const double squash[] = {1.12, 1.15, 1.18, 1.21, 1.23};
        p.squash = squash[i];
        p.armL = p.armR = 8;
        p.eyes = Eyes::Closed;
        p.mouth = i >= 2 ? Mouth::Ooh : Mouth::Small;
        p.headTilt = fox ? 10 + i : 0;
        p.rot = fox ? 0 : 1 + 0.3 * i;
        p.earL = p.earR = fox ? 18 : 0;
        p.tail = fox ? 10 : 0;
        // Integer division on purpose of steps: the value runs 1, 1, 2, 2, 3, while zzRise climbs
        // evenly from 0 to 1.
        e.zz = 1 + i / 2;
        e.zzRise = 0.25 * i;
    });

    // f: a forward somersault.
    row(out, look, "f", 10, [&](int i, int, Pose& p, Extras& e) {
        static const double dy[] = {0, 0, -14, -22, -26, -26, -22, -12, 0, 0};
        // The turn happens between the fourth and eighth frames and lands on 360, which looks
        // upright like 0 but keeps the numbers rising in one direction.
        static const double rot[] = {0, 0, 0, 60, 130, 205, 275, 335, 360, 360};
        static const double squash[] = {1.05, 1.2, 0.9, 0.95, 0.95, 0.95, 0.95, 0.95, 1.2, 1.0};
        p.dy = dy[i];
        p.rot = rot[i];
        p.squash = squash[i];
        // The third frame has already left the ground but is not counted as air: it is the launch,
        // still upright with the arms at 160 before they tuck to 70.
        const bool air = i >= 3 && i <= 7;
        p.armL = p.armR = i == 1 ? 50 : (i == 2 ? 160 : (air ? 70 : (i == 9 ? 150 : 30)));
        p.eyes = air ? Eyes::Closed : (i == 9 ? Eyes::Happy : Eyes::Open);
        p.mouth = air ? Mouth::Ooh : (i == 9 ? Mouth::Grin : (i == 8 ? Mouth::Small : Mouth::Smile));
        p.footL = p.footR = air ? 6 : 0;
        p.tail = air ? -30 : 0;
        if (i == 9) e.sparkles = 4;
    });

    // g: a little dance: step left, step right, a hop with both arms up, then a bow to finish.
    row(out, look, "g", 10, [&](int i, int n, Pose& p, Extras& e) {
        // The rows below fill these fields by position, so a new field or a changed order means
        // editing all ten rows. Each row is one frame.
        struct Step {
            double dx, rot, armL, armR, footL, footR, dy, squash, tilt;
            Eyes eyes;
            Mouth mouth;
        };
        static const Step steps[] = {
            {0, 0, 26, 26, 0, 0, 0, 1.0, 2, Eyes::Open, Mouth::Smile},
            {-6, -6, 140, 30, 5, 0, -2, 1.0, 5, Eyes::Happy, Mouth::Grin},
            {-10, -10, 165, 60, 8, 0, -4, 0.97, 8, Eyes::Happy, Mouth::Open},
            {-3, -3, 100, 100, 0, 0, -6, 1.05, 0, Eyes::Happy, Mouth::Grin},
            {6, 6, 30, 140, 0, 5, -2, 1.0, -5, Eyes::Happy, Mouth::Grin},
            {10, 10, 60, 165, 0, 8, -4, 0.97, -8, Eyes::Happy, Mouth::Open},
            {3, 3, 120, 120, 0, 0, -8, 1.0, 0, Eyes::Wink, Mouth::Grin},
            {0, 0, 172, 172, 3, 3, -12, 0.92, 0, Eyes::Happy, Mouth::Open},
            {0, 0, 90, 90, 0, 0, 0, 1.12, 0, Eyes::Happy, Mouth::Smile},
            {0, 0, 32, 32, 0, 0, 0, 1.02, -3, Eyes::Open, Mouth::Grin},
        };
        const Step& st = steps[i];
        p.dx = st.dx;
        p.rot = st.rot;
        p.armL = st.armL;
        p.armR = st.armR;
        p.footL = st.footL;
        p.footR = st.footR;
        p.dy = st.dy;
        p.squash = st.squash;
        p.headTilt = st.tilt;
        p.eyes = st.eyes;
        p.mouth = st.mouth;
        // Tail and ears follow the lean instead of having columns of their own: a lean of -10
        // gives a tail of -30 and ears of -10.
        p.tail = 3 * st.rot;
        p.earL = p.earR = st.rot;
        // The first and last frames stay free of notes. In between the phase runs from about 0.33
        // to 2.67; dividing by 3.0 and not 3 keeps it moving with each frame.
        if (i > 0 && i < n - 1) {
            e.notes = 2;
            e.notePhase = i / 3.0;
        }
    });

    // h: a jump with a full turn in the air.
    row(out, look, "h", 10, [&](int i, int, Pose& p, Extras& e) {
        static const double dy[] = {0, 0, -14, -22, -26, -26, -22, -12, 0, 0};
        // The turn goes in steps of 72 degrees while airborne. The landing uses 360 and the final
        // frame 0, which face the same way.
        static const double yaw[] = {0, 0, 0, 72, 144, 216, 288, 350, 360, 0};
        static const double squash[] = {1.04, 1.2, 0.88, 0.94, 0.94, 0.94, 0.94, 0.96, 1.22, 1.0};
        p.dy = dy[i];
        p.yaw = yaw[i];
        p.squash = squash[i];
        // Starts one frame earlier than in the somersault, so the arms are already up at 150 on
        // take-off.
        const bool air = i >= 2 && i <= 7;
        p.armL = p.armR = i == 1 ? 48 : (air ? 150 : (i == 9 ? 110 : 26));
        p.eyes = i == 1 ? Eyes::Closed : (air || i == 9 ? Eyes::Happy : Eyes::Open);
        p.mouth = air ? Mouth::Grin : (i == 9 ? Mouth::Open : Mouth::Smile);
        p.footL = p.footR = air ? 4 : 0;
        p.tail = air ? 25 : 0;
        if (i == 9) e.hearts = true;
    });

    return out;
}
