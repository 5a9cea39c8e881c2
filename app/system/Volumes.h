// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which mounted file systems the drive list offers: the ones a file manager shows. The rule is
// a plain function of the mount table, so it can be fed any table.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace nb {

struct MountEntry {
    QString source;                      // the device or share, e.g. "/dev/sdb1" or "//nas/music"
    QString mountPoint;                  // where it is mounted
    QString fsType;                      // e.g. "ext4", "vfat", "squashfs", "tmpfs"
    QString root = QStringLiteral("/");  // the folder of that file system mounted there
};

struct Volume {
    QString root;  // the folder it is mounted on
    QString name;  // its label, possibly empty
};

// The entries of a /proc/<pid>/mountinfo text, in mount order.
std::vector<MountEntry> parseMountInfo(const QByteArray& text);

// Device (its real path) to file-system label, from a folder of links named by label such as
// /dev/disk/by-label.
QHash<QString, QString> readDiskLabels(const QString& byLabelFolder);

// The volumes to list, sorted by root folder: the root folder; the volume holding the user's
// home when that is not the root volume; and what is mounted under /media, /run/media or /mnt
// (removable and external disks, network shares). Left out everywhere else and always:
// read-only images (snap packages), memory-backed and other runtime file systems, and bind
// mounts of a single folder or file (as containers and sandboxes make them). A mount point
// mounted over again shows only what was mounted last.
std::vector<Volume> desktopVolumes(const std::vector<MountEntry>& mounts, const QString& home,
                                   const QHash<QString, QString>& labels);

// How the drive list names a volume, as a file manager would: by its label, or else by the
// folder it is mounted on ("/" for the root folder).
QString volumeCaption(const Volume& volume);

// desktopVolumes for this process's mounts, home and disk labels.
std::vector<Volume> mountedVolumes();

}  // namespace nb
