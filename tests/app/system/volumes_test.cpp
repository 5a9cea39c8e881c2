// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system/Volumes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace nb::test {
namespace {

// Checks which mounted file systems the drive list offers and what it calls them. One test feeds
// hand-written mount tables and labels to desktopVolumes and compares root and name pairs, order
// included; the other covers the two readers, parseMountInfo for the text of the mount table and
// readDiskLabels for a folder of links. Neither depends on the disks of the machine running it.
std::vector<std::pair<QString, QString>> listed(const std::vector<Volume>& volumes) {
    std::vector<std::pair<QString, QString>> out;
    for (const Volume& v : volumes) out.emplace_back(v.root, v.name);
    return out;
}

TEST(DriveList, ShowsWhatAFileManagerShows) {
    // source, mount point, type, root of the mounted file system
    const std::vector<MountEntry> desktop = {
        {"/dev/sda2", "/", "ext4", "/"},
        {"proc", "/proc", "proc", "/"},
        {"sysfs", "/sys", "sysfs", "/"},
        {"udev", "/dev", "devtmpfs", "/"},
        {"tmpfs", "/run", "tmpfs", "/"},
        {"tmpfs", "/dev/shm", "tmpfs", "/"},
        {"/dev/sda1", "/boot", "ext4", "/"},
        {"/dev/sda0", "/boot/efi", "vfat", "/"},
        {"/dev/sda3", "/home", "ext4", "/"},
        {"/dev/loop0", "/snap/core22/1", "squashfs", "/"},
        {"/dev/loop1", "/snap/firefox/2", "squashfs", "/"},
        {"tmpfs", "/run/user/1000", "tmpfs", "/"},
        {"tmpfs", "/tmp", "tmpfs", "/"},
        {"/dev/sdb1", "/media/ann/STICK", "vfat", "/"},
        {"/dev/sr0", "/media/cdrom0", "iso9660", "/"},
        {"/dev/sdc1", "/run/media/ann/Backup disk", "ext4", "/"},
        {"//nas/music", "/mnt/music", "cifs", "/"},
        {"tmpfs", "/mnt/scratch", "tmpfs", "/"},
        {"/dev/loop2", "/media/ann/image", "squashfs", "/"},
        // A folder of the root volume bound elsewhere, as containers and sandboxes do.
        {"/dev/sda2", "/etc/hosts", "ext4", "/var/lib/docker/containers/4f1/hosts"},
        {"/dev/sda2", "/mnt/shared", "ext4", "/srv/shared"},
        {"overlay", "/var/lib/docker/overlay2/9c/merged", "overlay", "/"},
        // A stick mounted, then something else mounted over it.
        {"/dev/sdd1", "/media/ann/OLD", "vfat", "/"},
        {"tmpfs", "/media/ann/OLD", "tmpfs", "/"},
    };
    // Labels are keyed by device, the first field of a mount entry. The one for /dev/loop1 shows
    // that having a label does not bring a snap's mount into the list.
    const QHash<QString, QString> labels = {{"/dev/sda2", "System"},
                                            {"/dev/sdb1", "STICK"},
                                            {"/dev/sdc1", "Backup disk"},
                                            {"/dev/loop1", "firefox"}};
    using L = std::vector<std::pair<QString, QString>>;
    // The result is ordered by path, not by the table: /mnt/music comes before
    // /run/media/ann/Backup disk although it was mounted later. /home is listed because /home/ann
    // lies on it.
    EXPECT_EQ(listed(desktopVolumes(desktop, "/home/ann", labels)),
              (L{{"/", "System"},
                 {"/home", ""},
                 {"/media/ann/STICK", "STICK"},
                 {"/media/cdrom0", ""},
                 {"/mnt/music", ""},
                 {"/run/media/ann/Backup disk", "Backup disk"}}));

    // A home on the root volume is not listed twice; a home mounted on its own folder is.
    const std::vector<MountEntry> laptop = {{"/dev/nvme0n1p2", "/", "btrfs", "/"},
                                            {"/dev/nvme0n1p1", "/boot/efi", "vfat", "/"}};
    EXPECT_EQ(listed(desktopVolumes(laptop, "/home/bo", {})), (L{{"/", ""}}));
    const std::vector<MountEntry> ownHome = {{"/dev/vda1", "/", "ext4", "/"},
                                             {"/dev/vdb", "/home/cy", "xfs", "/"},
                                             {"/dev/vdc", "/home/other", "xfs", "/"}};
    // The slash at the end of the home folder must not spoil the match with /home/cy. /home/other
    // is a real disk too, but it does not hold this user's home.
    EXPECT_EQ(listed(desktopVolumes(ownHome, "/home/cy/", {})), (L{{"/", ""}, {"/home/cy", ""}}));
    // Named by label, else by the folder it is mounted on.
    EXPECT_EQ(volumeCaption({"/media/ann/STICK", "Holiday photos"}), "Holiday photos");
    EXPECT_EQ(volumeCaption({"/mnt/music", ""}), "music");
    // The root has no last folder name to fall back on, so its caption is the path itself.
    EXPECT_EQ(volumeCaption({"/", ""}), "/");
    // A container's overlay root is still the root folder.
    EXPECT_EQ(listed(desktopVolumes({{"overlay", "/", "overlay", "/"}}, "/root", {})), (L{{"/", ""}}));
}

TEST(DriveList, ReadsTheMountTableAndDiskLabels) {
    const QByteArray mountinfo =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "95 22 8:17 / /media/ann/My\\040Stick rw,nosuid shared:50 master:3 - vfat /dev/sdb1 rw\n"
        "96 22 8:2 /var/lib/x /etc/hosts rw - ext4 /dev/sda2 rw\n"
        "garbage line\n"
        "97 22 0:5 / /proc rw - proc proc rw\n";
    // The lines carry one, two and no optional fields before the lone dash, so type and source
    // have to be found from the dash, not by a fixed column.
    const std::vector<MountEntry> entries = parseMountInfo(mountinfo);
    // Five lines give four entries, the garbage one being skipped. This must be an ASSERT, as the
    // checks below index up to 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].mountPoint, "/media/ann/My Stick");
    EXPECT_EQ(entries[1].source, "/dev/sdb1");
    EXPECT_EQ(entries[1].fsType, "vfat");
    EXPECT_EQ(entries[2].root, "/var/lib/x");
    EXPECT_EQ(entries[3].fsType, "proc");

    QTemporaryDir dir;
    const QString device = dir.filePath("sdb1");
    // Opening for writing creates the file, which stands in for a device node; it must exist for
    // its link to resolve.
    ASSERT_TRUE(QFile(device).open(QIODevice::WriteOnly));
    QDir().mkpath(dir.filePath("by-label"));
    ASSERT_TRUE(QFile::link(device, dir.filePath("by-label/My\\x20Stick")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("by-label/Dangling")));
    const QHash<QString, QString> labels = readDiskLabels(dir.filePath("by-label"));
    // Only the link with an existing target counts; Dangling points to a file never created.
    EXPECT_EQ(labels.size(), 1);
    // Keys are resolved paths, so the lookup resolves its own as well, in case the temporary
    // folder is reached through a link. The \x20 in the link's name is read back as a blank.
    EXPECT_EQ(labels.value(QFileInfo(device).canonicalFilePath()), "My Stick");
}

}  // namespace
}  // namespace nb::test
