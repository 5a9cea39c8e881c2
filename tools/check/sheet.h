// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The contact sheet: every picture of a character on one PNG, so its author can check the whole
// set at a glance. Pet pictures (preview, standard, dead, the move rows, sleep and egg frames)
// use petExt; the games' pictures use otherExt.
//
// With twins, every cell shows the picture's @2x twin for sharp screens instead, and marks one
// that is missing, unreadable or not exactly twice its picture's size.
//
// Text is drawn, so a QGuiApplication (any platform, offscreen is fine) must exist.

#include <QString>

bool drawContactSheet(const QString& folder, const QString& petExt, const QString& otherExt,
                      const QString& outPng, QString* error, bool twins = false);
