// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A click on one of the program's windows kept above the others gives that window the keyboard.
//
// Xfce's window manager (xfwm4 4.18) counts such a window as the active one once an ordinary
// window that lay over it closes, and keeps the keyboard with a window of its own: the pet's
// keys (F, H, A, the age key) do nothing, and clicking the pet or activating it from the
// taskbar changes nothing there, since to the manager it is active already; an ordinary window
// is not caught so. The toolkit's own request to be activated goes through the window manager
// and is dropped the same way, so on X the window takes the keyboard itself, with the click's
// time, as ICCCM lets a client whose window the user clicked. Where the window manager gives a
// clicked window the keyboard (openbox, mutter, KWin) the window is active before the click
// arrives, and nothing is done.
namespace nb {

// Every window does it once; does nothing on a display other than X.
void installClickFocus();

}  // namespace nb
