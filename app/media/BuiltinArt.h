// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QIcon>
#include <QString>

#include "Picture.h"

namespace nb {

// A picture built into the program (button faces, title cards, ...), by its resource name.
// Each call gives a picture of its own, whose pixels follow the screen it is painted on.
Picture artwork(const QString& name);

// The program's icon. It keeps no pixels: each size a window asks for is drawn when asked, so a
// program that shows its icon only to the window manager does not hold it all day.
QIcon programIcon();

}  // namespace nb
