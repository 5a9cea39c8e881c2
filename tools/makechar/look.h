// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A character's look: the species to draw, its colours and which props it uses. Read from the
// look.txt that sits beside the character's pet.dat, so the palette can be tuned without a rebuild.
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

struct Look {
    QString species;  // "frog" or "fox": picks the body plan
    QColor body, light, shade, outline, belly, accent, extra, eye;
    QColor eggBase, eggMark;
    QString eggPattern;  // "spots" or "zigzag"
    QString voice;       // "round" or "bright": the synthesiser's timbre
    double pitch = 440;  // the voice's home pitch in Hz
    QString gobbles, bullet, monsterBullet;
    QStringList pacpet, whack, memory, blocks;
    QColor monster[3];
    QColor cardBack, cardEdge;  // memory card face colours
    QColor ball;                // toy ball colour on the memory card
    QMap<QString, QString> raw;
};

// Throws std::runtime_error with a readable message when a key is missing or malformed.
Look loadLook(const QString& path);
