// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the menu entry and of the AppStream metadata, in English exactly as
// packaging/nestorby.desktop.in and packaging/nestorby.metainfo.xml.in hold them (a paragraph with
// its lines joined by single blanks). Marked here, lupdate brings them into translations/*.ts
// like every other text; nestorby-localize then writes each language's translation beside the
// English, and stops the build on an English text in the templates that is not in this list.
#include <QtGlobal>

namespace nb::localize {

// The context of every text below (lupdate needs it spelled out in each).
inline constexpr char kContext[] = "Desktop";

inline constexpr const char* kTexts[] = {
    //: The program's name in the desktop's menus: the same in every language, unless the
    //: program is known by another name in yours.
    QT_TRANSLATE_NOOP("Desktop", "Nestorby"),
    //: What kind of program it is, shown in the desktop's menus.
    QT_TRANSLATE_NOOP("Desktop", "Virtual Pet"),
    //: One line under the program's name in the menus and the software centre.
    QT_TRANSLATE_NOOP("Desktop", "Look after a little pet that lives on your desktop"),
    //: Words by which a search in the desktop's menus finds the program, each followed by a
    //: semicolon, the last one too.
    QT_TRANSLATE_NOOP("Desktop", "pet;creature;egg;care;mini-games;"),
    //: The software centre's description of the program: its first paragraph.
    QT_TRANSLATE_NOOP("Desktop",
                      "Nestorby is a small window that stays above your other windows and holds a pet of "
                      "your own. The pet hatches from an egg, grows one minute older with every minute "
                      "that Nestorby runs, and gets hungry, tired, bored and poorly as the day goes by."),
    //: The software centre's description: the line before the list of games.
    QT_TRANSLATE_NOOP("Desktop",
                      "You look after it by putting it to bed and by playing little games with it:"),
    //: The software centre's description: the games of the Food button. The games' names stay
    //: as they are.
    QT_TRANSLATE_NOOP("Desktop", "Gobbles, Pacpet and Whack-A-Meal feed it"),
    //: The software centre's description: the games of the Happiness button.
    QT_TRANSLATE_NOOP("Desktop", "Dodge 'Em, Memory and Centipet cheer it up"),
    //: The software centre's description: the games of the Health button.
    QT_TRANSLATE_NOOP("Desktop", "Labyrinth, Dodge 'Em and Centipet keep it healthy"),
    //: The software centre's description: its last paragraph.
    QT_TRANSLATE_NOOP("Desktop",
                      "Two characters come with Nestorby, a pond frog and a fox kit. A saved pet can be "
                      "loaded again later, and anyone can draw a character of their own."),
    //: Under the screenshot in the software centre.
    QT_TRANSLATE_NOOP("Desktop", "The pet's window with its needs meters and care buttons"),
};

}  // namespace nb::localize
