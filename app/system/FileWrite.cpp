// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileWrite.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace nb {

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno, and the caller builds its report from errno.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// The folder's entry for the new name is on the disk too once this returns.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// For "a.pet" the prefix is ".a.pet.nestorby-", so ".a.pet.nestorby-x7Kq2B" matches, while a
// longer ending or one with a dash does not. The six characters are those mkostemp puts in place
// of the X's.
bool isOurTemp(const QString& entry, const QString& prefix) {
    if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix)) return false;
    for (QChar c : entry.mid(prefix.size()))
        if (!(c.unicode() < 128 && c.isLetterOrNumber())) return false;
    return true;
}

void removeStaleTemps(const QString& folder, const QString& prefix) {
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kStaleTempSeconds);
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QString& entry : entries) {
        const QFileInfo info(dir.filePath(entry));
        if (isOurTemp(entry, prefix) && info.isFile() && !info.isSymLink() &&
            info.lastModified().toUTC() < before)
            QFile::remove(info.filePath());
    }
}

enum class Place { Replace, New };

bool writeFile(const QString& path, const QByteArray& bytes, Place place, WriteError* error) {
    QString folderPath;
    // Reads errno for both the code and the text, so each failing step must leave errno set, or
    // set it itself, before calling this.
    auto fail = [&](const char* what) {
        if (error)
            *error = {
                errno, folderPath,
                QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)))};
        return false;
    };
    if (path.isEmpty() || path.contains(QChar(0))) {
        errno = EINVAL;
        return fail("bad file name");
    }
    QFileInfo info(path);
    // The rename at the end would replace a link rather than the file it leads to, so the link is
    // resolved first. A link that leads nowhere has an empty canonical path and keeps its own name
    // here.
    if (place == Place::Replace && info.isSymLink() && !info.canonicalFilePath().isEmpty())
        info = QFileInfo(info.canonicalFilePath());
    folderPath = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(folderPath);

    struct stat old = {};
    // A new file takes no name that is there, even a link's that leads nowhere.
    const bool exists =
        place == Place::New ? ::lstat(target.constData(), &old) == 0 : ::stat(target.constData(), &old) == 0;
    if (exists && place == Place::New) {
        errno = EEXIST;
        return fail("already there");
    }
    if (exists && !S_ISREG(old.st_mode)) {
        errno = EEXIST;
        return fail("not a regular file");
    }
    // The replacement is a new file, so it is given the old one's permission bits.
    mode_t mode = old.st_mode & 07777;
    if (!exists) {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a
        // new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const QString prefix = QStringLiteral(".") + info.fileName() + QLatin1String(kTempMarker);
    // In the target's own folder, because a rename cannot cross file systems. mkostemp writes the
    // chosen characters over the X's, so temp then holds the real name for the rename or the
    // unlink.
    QByteArray temp = folder + '/' + QFile::encodeName(prefix) + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temporary file");
    // For failures once the temporary file exists: removes it, keeping the errno of the failed
    // step from being overwritten by unlink.
    auto abandon = [&](const char* what) {
        const int saved = errno;
        ::unlink(temp.constData());
        errno = saved;
        return fail(what);
    };
    // mkostemp creates the file with mode 0600, hence the fchmod. The fsync comes before the
    // rename, so that the name never passes to contents that are not yet on the disk.
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return abandon("cannot write");
    }
    // Some file systems report a failed write only on close, so this too is checked before the old
    // file is given up.
    if (::close(fd) != 0) return abandon("cannot write");
    if (place == Place::New) {
        // Looks and renames in one step, so a file that has taken the name since the lstat above
        // is refused, not replaced.
        if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
            // A file system that cannot refuse to replace (some network and FUSE ones) gets the
            // look before the leap.
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return abandon("cannot take the name");
            struct stat there = {};
            if (::lstat(target.constData(), &there) == 0) {
                errno = EEXIST;
                return abandon("already there");
            }
            if (::rename(temp.constData(), target.constData()) != 0) return abandon("cannot take the name");
        }
    } else if (::rename(temp.constData(), target.constData()) != 0) {
        return abandon("cannot replace");
    }
    syncFolder(folder);
    // Only after the rename, when this write's own temporary file no longer has a name that could
    // match.
    removeStaleTemps(info.absolutePath(), prefix);
    return true;
}

}  // namespace

bool replaceFile(const QString& path, const QByteArray& bytes, WriteError* error) {
    return writeFile(path, bytes, Place::Replace, error);
}

bool writeNewFile(const QString& path, const QByteArray& bytes, WriteError* error) {
    return writeFile(path, bytes, Place::New, error);
}

bool canCreateFilesIn(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // Adding an entry to a folder takes both write and search permission on it.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace nb
