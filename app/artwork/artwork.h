// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The built-in pictures, compiled in as Qt resources: each as the PNG drawn at the size the
// windows are laid out for, and as the SVG it was drawn from, for sharper screens.
#include <QString>

namespace nb {

// The resource path of a built-in picture: `type` is "png" or "svg".
QString artworkPath(const QString& name, const char* type);

}  // namespace nb
