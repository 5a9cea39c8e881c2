#pragma once
// The contact sheet: every picture of a character on one PNG, so its author can check the whole
// set at a glance. Pet pictures (preview, standard, dead, the move rows, sleep and egg frames)
// use petExt; the games' pictures use otherExt.
//
// Text is drawn, so a QGuiApplication (any platform, offscreen is fine) must exist.

#include <QString>

bool drawContactSheet(const QString& folder, const QString& petExt, const QString& otherExt, const QString& outPng,
                      QString* error);
