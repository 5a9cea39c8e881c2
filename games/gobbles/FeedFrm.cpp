// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"
#include "games/Games.h"

namespace nb {

namespace {
// Lays out the Gobbles window and fills in the Game record that names its window, title and
// pictures. The constructor ties Timer1 to Timer1_Timer, and SetUp enables the timer for each
// game. The score has no field of its own: the caption set here is what score() reads back.
const FontSpec kScoreFont{QStringLiteral("Times New Roman"), 14.25};
}  // namespace

FeedFrm::FeedFrm(Program& program) : GameForm(program, 3825, 3825) {
    Timer1.setInterval(50);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Pet.setBounds(0, 0, 690, 690);
    Food.setBounds(1725, 1650, 315, 315);
    // Hidden food makes Timer1_Timer place it at random, so this position lasts only until the
    // first tick.
    Food.setVisible(false);
    Label1.setBounds(3480, 0, 360, 375);
    setScore(0);
    Label1.setBackColor(Qt::white);
    Label1.setBorder(true);
    Label1.setAlignment(Qt::AlignCenter);
    Label1.setFont(kScoreFont);
    setUpClose(3130, 0);
}

// What sets Gobbles apart from the other games.
extern const Game gobblesGame;
const Game gobblesGame{
    .place = 1,
    .window = windowOf<FeedFrm>(),
    .title = "title_gobbles",
    .titleLeft = 900,
    .cardWidth = 3855,
    .cardHeight = 2730,
    .stopsNeeds = false,
    .drawnBy = {{CareButton::Food, 2}},
    .pictures =
        {
            {"gobbles", {into(&FeedFrm::Food)}},
            {"northbig", {into(&FeedFrm::N)}},
            {"southbig", {into(&FeedFrm::S)}},
            {"eastbig", {into(&FeedFrm::E)}},
            {"westbig", {into(&FeedFrm::W)}},
        },
};

}  // namespace nb
