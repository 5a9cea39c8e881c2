// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PopupMenu.h"

namespace nb {

void PopupMenu::choose(const QString& name) {
    for (const Item& item : items_) {
        if (item.name == name && item.enabled) {
            if (item.action) item.action();
            return;
        }
    }
}

}  // namespace nb
