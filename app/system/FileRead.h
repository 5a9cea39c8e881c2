// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading files that anyone may have put in our way. Only a regular file (links followed) of a
// size known before reading is read, so a pipe, a device or a huge file can neither block the
// program nor make it read without end.
#include <QByteArray>
#include <QString>
#include <optional>

namespace nb {

// The whole file, or nullopt (with the reason) when it is no regular file, cannot be read or
// holds more than maxBytes. A name holding a NUL character names no file.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error = nullptr);

// An open descriptor of a regular file (links followed) for reading, or -1. Opening never waits,
// as opening a pipe for reading would. The caller closes it.
int openRegularFile(const QString& path);

}  // namespace nb
