// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seven game windows.
#include "games/gobbles/FeedFrm.h"
#include "games/pacpet/PacFrm.h"
#include "games/whack/WhackFrm.h"
#include "games/labyrinth/MazeFrm.h"
#include "games/centipet/ZapFrm.h"
#include "games/dodge/FlyFrm.h"
#include "games/memory/HuntFrm.h"
