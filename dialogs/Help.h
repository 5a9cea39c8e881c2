// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help document beside the program, in the language the program speaks.
#include <QString>

namespace nb {

// The path of the help document in the program's language, in the program's folder: the
// English help.html when the language has none of its own there.
QString helpDocument(const QString& programFolder);

}  // namespace nb
