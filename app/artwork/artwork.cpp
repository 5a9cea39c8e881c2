// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "artwork.h"

namespace nb {

QString artworkPath(const QString& name, const char* type) {
    return QStringLiteral(":/art/") + name + QLatin1Char('.') + QLatin1String(type);
}

}  // namespace nb
