// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder list and a drive list for choosing a folder inside a window. Like the other controls
// they keep their own state (the path shown, the volume chosen, what each line stands for) and
// mirror it onto their widgets; a change of the path or of the volume, by the user or by the
// program, is reported through onChange.
#include <QIcon>
#include <QString>
#include <QStyle>
#include <functional>
#include <vector>

#include "Control.h"
#include "app/system/Volumes.h"

class QListWidget;
class QComboBox;

namespace nb {

class DirListBox : public Control {
public:
    explicit DirListBox(Form* form);

    enum class EntryKind { Ancestor, Current, Parent, Subfolder };
    struct Entry {
        QString label;
        QString path;  // the folder that opening this line goes to
        int depth;     // indentation level
        EntryKind kind;
    };

    // The folder shown, without a separator at its end except for the root folder "/".
    const QString& path() const { return path_; }
    // Shows another folder; false, leaving everything as it was, when it cannot be listed.
    // Setting the folder already shown is not a change.
    bool setPath(const QString& path);

    // The lines of the list, top to bottom: the ancestors from the root down, the folder shown,
    // then ".." (unless at the root) and the subfolders, sorted without regard to case.
    // Hidden (dot) folders are left out.
    const std::vector<Entry>& entries() const { return entries_; }
    // What a double-click, or Enter, on a line does: goes into that folder.
    void open(int index);

    std::function<void()> onChange;

private:
    void fill();

    QListWidget* list_;
    QString path_;
    std::vector<Entry> entries_;
};

class DriveListBox : public Control {
public:
    explicit DriveListBox(Form* form);

    using Volume = nb::Volume;

    // The root folder of the volume chosen; empty until one is.
    const QString& drive() const { return drive_; }
    // Chooses the volume that holds a folder (a volume's root or any folder inside it); false
    // when no listed volume holds it. Choosing the volume already chosen is not a change.
    bool setDrive(const QString& folder);
    // The root of the listed volume that holds a folder: the one mounted deepest on its path;
    // empty when none does.
    QString volumeOf(const QString& folder) const;
    // The mounted volumes a file manager would show (see desktopVolumes), by root folder.
    const std::vector<Volume>& volumes() const { return volumes_; }
    // What choosing a line of the drop-down does.
    void choose(int index);
    // Reads the mounted volumes again; the drop-down does so each time it opens.
    void refresh();

    std::function<void()> onChange;

private:
    void select();

    QComboBox* combo_;
    QString drive_;
    std::vector<Volume> volumes_;
};

}  // namespace nb
