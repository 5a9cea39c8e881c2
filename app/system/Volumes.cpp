// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <map>

namespace nb {

namespace {

bool allIn(const QByteArray& text, const char* digits) {
    // strchr also finds the terminating NUL, so a NUL character in the text is ruled out first.
    return std::all_of(text.begin(), text.end(), [&](char c) { return c && std::strchr(digits, c); });
}

// Mount tables write blanks, tabs, newlines and backslashes in octal: "\040".
QString unescapeOctal(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The backslash and its three digits take up i to i + 3, which must all exist. "\040"
        // gives 32, a blank; a backslash without three octal digits after it is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && allIn(field.mid(i + 1, 3), "01234567")) {
            out += static_cast<char>(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

// udev writes unsafe characters of a label in hexadecimal: "My\x20Stick".
QString unescapeHex(const QString& name) {
    const QByteArray in = name.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x' &&
            allIn(in.mid(i + 2, 2), "0123456789abcdefABCDEF")) {
            out += static_cast<char>(in.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else {
            out += in[i];
        }
    }
    // Decoded only once all bytes are together, because one character may be spread over several
    // escapes: "\xc3\xa9" is a single "é".
    return QString::fromUtf8(out);
}

// The added separator keeps "/mediaplayer" from counting as under "/media", and a folder is not
// under itself. For "/" as the folder this looks for "//", so desktopVolumes deals with the root
// folder separately.
bool isUnder(const QString& path, const QString& folder) {
    return path.startsWith(folder + u'/');
}

bool isRuntimeType(const QString& type) {
    static const QStringList types = {
        QStringLiteral("squashfs"), QStringLiteral("tmpfs"),   QStringLiteral("ramfs"),
        QStringLiteral("devtmpfs"), QStringLiteral("autofs"),  QStringLiteral("proc"),
        QStringLiteral("sysfs"),    QStringLiteral("overlay"), QStringLiteral("fuse.snapfuse"),
        QStringLiteral("nsfs"),     QStringLiteral("cgroup2"), QStringLiteral("cgroup"),
    };
    return types.contains(type);
}

}  // namespace

std::vector<MountEntry> parseMountInfo(const QByteArray& text) {
    std::vector<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // Blanks inside a field are still escaped at this point, so splitting at blanks cannot
        // break a name; unescaping comes after.
        const QList<QByteArray> f = line.simplified().split(' ');
        // id parent major:minor root mount-point options [optional fields...] - type source ...
        const qsizetype dash = f.indexOf("-", 6);
        // The number of optional fields varies, so type and source are counted from the "-". In
        // "36 35 98:0 / /mnt/usb rw shared:1 - ext4 /dev/sdb1 rw" the dash is field 7, the type
        // field 8 and the source field 9. Shorter or broken lines, such as the empty one after the
        // last newline, are skipped.
        if (f.size() < 7 || dash < 0 || dash + 2 >= f.size()) continue;
        entries.push_back({unescapeOctal(f[dash + 2]), unescapeOctal(f[4]), unescapeOctal(f[dash + 1]),
                           unescapeOctal(f[3])});
    }
    return entries;
}

QHash<QString, QString> readDiskLabels(const QString& byLabelFolder) {
    QHash<QString, QString> labels;
    // The links lead to device files, which QDir lists only with the System filter.
    const QFileInfoList links =
        QDir(byLabelFolder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links) {
        const QString device = link.canonicalFilePath();
        // A link whose device is gone has no canonical path and would otherwise file its label
        // under an empty key.
        if (!device.isEmpty()) labels.insert(device, unescapeHex(link.fileName()));
    }
    return labels;
}

std::vector<Volume> desktopVolumes(const std::vector<MountEntry>& mounts, const QString& home,
                                   const QHash<QString, QString>& labels) {
    // Later mounts hide earlier ones on the same folder.
    std::map<QString, const MountEntry*> last;
    // The map points into mounts, which must stay unchanged until the loop below is done. Cleaning
    // the path makes "/mnt/usb/" and "/mnt/usb" one key.
    for (const MountEntry& m : mounts) last[QDir::cleanPath(m.mountPoint)] = &m;

    const QString homePath = QDir::cleanPath(home);
    std::vector<Volume> volumes;
    for (const auto& [point, m] : last) {
        bool shown;
        if (point == QStringLiteral("/")) {
            // The root folder is listed whatever its type, even an overlay that would be left out
            // elsewhere.
            shown = true;
        } else {
            // True for the home folder itself and for a mount above it, such as "/home" for
            // "/home/user".
            const bool homeVolume = point == homePath || isUnder(homePath, point);
            const bool external = isUnder(point, QStringLiteral("/media")) ||
                                  isUnder(point, QStringLiteral("/run/media")) ||
                                  point == QStringLiteral("/mnt") || isUnder(point, QStringLiteral("/mnt"));
            shown = (homeVolume || external) && !isRuntimeType(m->fsType) && m->root == QStringLiteral("/");
        }
        // A source without a label gives an empty name, for which volumeCaption falls back on the
        // folder.
        if (shown) volumes.push_back({point, labels.value(m->source)});
    }
    return volumes;  // std::map kept them sorted by folder
}

QString volumeCaption(const Volume& volume) {
    if (!volume.name.isEmpty()) return volume.name;
    if (volume.root == QStringLiteral("/")) return volume.root;
    // The last part of the path: "/media/user/STICK" gives "STICK".
    return volume.root.section(u'/', -1);
}

std::vector<Volume> mountedVolumes() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    std::vector<MountEntry> mounts;
    // When the table cannot be opened the list of mounts stays empty, and so does the result.
    if (file.open(QIODevice::ReadOnly)) mounts = parseMountInfo(file.readAll());
    for (MountEntry& m : mounts) {
        // Labels are known by the device's real path; /dev/mapper and /dev/disk names are links.
        if (m.source.startsWith(QStringLiteral("/dev/"))) {
            const QString real = QFileInfo(m.source).canonicalFilePath();
            if (!real.isEmpty()) m.source = real;
        }
    }
    return desktopVolumes(mounts, QDir::homePath(), readDiskLabels(QStringLiteral("/dev/disk/by-label")));
}

}  // namespace nb
