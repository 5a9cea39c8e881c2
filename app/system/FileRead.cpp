// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace nb {

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (path.isEmpty() || path.contains(QChar(0))) return fail(QStringLiteral("bad file name"));
    const QByteArray name = QFile::encodeName(path);

    // Looked at before opening: opening a pipe for reading would wait for a writer.
    struct stat st = {};
    if (::stat(name.constData(), &st) != 0) return fail(QStringLiteral("cannot open"));
    if (!S_ISREG(st.st_mode)) return fail(QStringLiteral("not a regular file"));
    if (st.st_size > maxBytes) return fail(QStringLiteral("file too large"));

    // Something else may have taken the name meanwhile: the open never waits, and the file that
    // is open is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(QStringLiteral("cannot open"));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail(QStringLiteral("not a regular file"));
    if (st.st_size > maxBytes) return fail(QStringLiteral("file too large"));

    // A file may still grow while it is read; one byte beyond the limit is enough to tell.
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) return fail(QStringLiteral("file too large"));
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, got * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(QStringLiteral("cannot read"));
        }
        if (n == 0) break;
        got += n;
    }
    if (got > maxBytes) return fail(QStringLiteral("file too large"));
    bytes.truncate(static_cast<qsizetype>(got));
    return bytes;
}

int openRegularFile(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0))) return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace nb
