// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>

#include "look.h"

// Writes every WAV of a character into dir; the voice follows the look's Pitch and Voice.
// Returns the names written, or an empty list with *error set.
QStringList writeSounds(const Look& look, const QString& dir, QString* error);
