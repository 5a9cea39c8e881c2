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

// Why a write failed.
struct WriteError {
    int code = 0;    // the system's error number (errno)
    QString folder;  // the folder the file is in or was to go into, a link to the file followed
    QString text;    // the step that failed and the system's words for it, for a log
};

// Replaces the file at path (following a link to it) with bytes. False, with the reason, when
// anything fails; the old file is then untouched and no temporary file is left.
bool replaceFile(const QString& path, const QByteArray& bytes, WriteError* error = nullptr);

// Writes bytes as a new file at path, as replaceFile does, but never in place of anything that
// has that name already (a file, a folder, a link, even one that leads nowhere): then it fails
// with EEXIST.
bool writeNewFile(const QString& path, const QByteArray& bytes, WriteError* error = nullptr);

// Whether this user may make files in the folder (it exists, is a folder, and neither its
// permissions nor a read-only disk stand in the way).
bool canCreateFilesIn(const QString& folder);

// Temporary files are named "." + the file's name + kTempMarker + six characters. One left behind
// by a killed program is removed by the next successful write of the same file, once it is
// older than kStaleTempSeconds, so that no save still under way loses its file.
inline constexpr char kTempMarker[] = ".nestorby-";
inline constexpr int kStaleTempSeconds = 60;

}  // namespace nb
