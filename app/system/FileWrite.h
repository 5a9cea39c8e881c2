// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a file so that a failure anywhere (a full disk, a broken medium, a kill) leaves the old
// file whole: the new contents go to a temporary file beside it, every write and the flush to
// the disk are checked, and only a complete file takes the old one's name.
#include <QByteArray>
#include <QString>

namespace nb {

// Replaces the file at path (following a link to it) with bytes. False, with the reason, when
// anything fails; the old file is then untouched and no temporary file is left.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Temporary files are named "." + the file's name + kTempMarker + six characters. One left behind
// by a killed program is removed by the next successful replace of the same file, once it is
// older than kStaleTempSeconds, so that no save still under way loses its file.
inline constexpr char kTempMarker[] = ".nestorby-";
inline constexpr int kStaleTempSeconds = 60;

}  // namespace nb
