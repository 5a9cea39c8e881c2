// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace nb {

namespace {

// Two linked-by-nothing-but-callbacks controls: a folder list showing one path opened down to its
// subfolders, and a drop-down of mounted volumes. In both, the rows stand in the same order as a
// vector (entries_ or volumes_), so a row number is also the index of its data. Paths are cleaned
// before they are compared, and onChange runs only after the new path or drive is stored and
// shown.
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPx = 7;
constexpr int kMaxIndentLevels = 6;  // deep paths would otherwise push names out of a narrow list

// Depth 3 gives 21 pixels; depth 6 and anything deeper give 42.
int indentPx(int depth) {
    return std::min(depth, kMaxIndentLevels) * kIndentPx;
}

// Gives one spelling per path, so that callers can compare strings: "/a/b/../c/" becomes "/a/c".
// Relative paths are taken from the current directory, and symbolic links are not resolved.
QString cleanFolder(const QString& path) {
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Listing a folder needs read permission, and reaching what is in it needs execute permission as
// well.
bool listable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Draws each line indented by its depth, so the list reads as a path opened down to its folder.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is const, so a copy is changed; moving only the left edge keeps the right end
        // of the line in place for eliding.
        QStyleOptionViewItem o(option);
        o.rect.adjust(indentPx(index.data(kDepthRole).toInt()), 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The width asked for grows by the same indent that paint() takes away.
        s.rwidth() += indentPx(index.data(kDepthRole).toInt());
        return s;
    }
};

class FolderListWidget : public QListWidget {
public:
    FolderListWidget(QWidget* parent, std::function<void()> up) : QListWidget(parent), up_(std::move(up)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Backspace goes up a level, as in the desktop's own file choosers.
        if (e->key() == Qt::Key_Backspace) {
            up_();
            return;
        }
        QListWidget::keyPressEvent(e);
    }

private:
    std::function<void()> up_;
};

void whiteWithBlackText(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    w->setPalette(pal);
    w->setFont(FontSpec{}.toFont());
}

}  // namespace

// The drive list's widget. Its class name of its own lets assistive technology call it by its
// name; Qt's own drop-down gives the line it shows in its place.
class DriveCombo : public QComboBox {
    Q_OBJECT

public:
    DriveCombo(QWidget* parent, std::function<void()> beforePopup)
        : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
    // The callback runs first, so the popup opens with the items it has just filled in.
    void showPopup() override {
        // Volumes come and go while the window is up.
        beforePopup_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforePopup_;
};

// ---------------------------------------------------------------------------------------------

DirListBox::DirListBox(Form* form) : Control(form) {
    list_ = new FolderListWidget(form->widget(), [this] {
        // Backspace looks up the ".." entry and opens it like any other line; at "/" there is no
        // such entry and nothing happens.
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
            if (entries_[static_cast<size_t>(i)].kind == EntryKind::Parent) return open(i);
        }
    });
    // A view does not own its delegate, so the list is made its parent to have it deleted along
    // with the list.
    list_->setItemDelegate(new IndentDelegate(list_));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setUniformItemSizes(true);
    list_->setIconSize(QSize(16, 16));
    list_->setFrameShape(QFrame::Box);
    list_->setFrameShadow(QFrame::Plain);
    list_->setLineWidth(1);
    whiteWithBlackText(list_);
    // Queued: the line that was activated is gone once the list has been filled again.
    QObject::connect(
        list_, &QListWidget::itemActivated, list_, [this](QListWidgetItem* item) { open(list_->row(item)); },
        Qt::QueuedConnection);
    attach(list_);
}

// True means that the folder is now the current one, even if it already was, in which case
// onChange stays silent. On false the old path and lines remain.
bool DirListBox::setPath(const QString& path) {
    // The argument may refer to a path inside entries_, which fill() clears, so everything after
    // this line works from the copy.
    const QString folder = cleanFolder(path);
    if (folder.isEmpty() || !listable(folder)) return false;
    if (folder == path_) return true;
    path_ = folder;
    fill();
    if (onChange) onChange();
    return true;
}

void DirListBox::open(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    setPath(entries_[static_cast<size_t>(index)].path);
}

void DirListBox::fill() {
    entries_.clear();
    // For "/srv/music" the parts are "srv" and "music" and n is 2. The root is handled apart,
    // since splitting the empty rest would give one empty part.
    const QStringList parts = path_ == QStringLiteral("/") ? QStringList() : path_.mid(1).split(u'/');
    const int n = static_cast<int>(parts.size());
    entries_.push_back(
        {QStringLiteral("/"), QStringLiteral("/"), 0, n == 0 ? EntryKind::Current : EntryKind::Ancestor});
    QString at;
    for (int i = 0; i < n; ++i) {
        at += QStringLiteral("/") + parts[i];
        entries_.push_back({parts[i], at, i + 1, i == n - 1 ? EntryKind::Current : EntryKind::Ancestor});
    }
    // Row 0 is "/", so the last of the n parts stands at row n, and at the root this is row 0.
    const int currentRow = n;
    if (n > 0) {
        // With "/srv/music", entries_[1] holds "/srv", the folder that ".." leads to.
        const QString parent = n == 1 ? QStringLiteral("/") : entries_[static_cast<size_t>(n - 1)].path;
        entries_.push_back({QStringLiteral(".."), parent, n + 1, EntryKind::Parent});
    }
    const QFileInfoList subfolders =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : subfolders)
        entries_.push_back(
            {info.fileName(), cleanFolder(info.absoluteFilePath()), n + 1, EntryKind::Subfolder});

    QStyle* style = list_->style();
    const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    list_->clear();
    for (const Entry& e : entries_) {
        const bool opened = e.kind == EntryKind::Ancestor || e.kind == EntryKind::Current;
        // Giving the list as parent appends the item and hands over its ownership, which keeps the
        // rows in step with entries_.
        auto* item = new QListWidgetItem(opened ? open : closed, e.label, list_);
        item->setData(kDepthRole, e.depth);
        item->setToolTip(e.kind == EntryKind::Parent
                             ? QCoreApplication::translate("DirListBox", "Up to %1").arg(e.path)
                             : e.path);
    }
    // This only marks the current folder's line; it does not activate it, so no folder is opened
    // again.
    list_->setCurrentRow(currentRow);
    // Keep the folder's parent at the top when the path is deep, so its subfolders show.
    list_->scrollToItem(list_->item(std::max(0, currentRow - 1)), QAbstractItemView::PositionAtTop);
}

// ---------------------------------------------------------------------------------------------

DriveListBox::DriveListBox(Form* form) : Control(form) {
    combo_ = new DriveCombo(form->widget(), [this] { refresh(); });
    whiteWithBlackText(combo_);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so
    // select() does not lead back here.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { choose(index); });
    attach(combo_);
    refresh();
}

void DriveListBox::refresh() {
    std::vector<Volume> found = mountedVolumes();
    // Volumes whose root is not a directory at this moment are left out.
    std::erase_if(found, [](const Volume& v) { return !QFileInfo(v.root).isDir(); });
    volumes_ = std::move(found);

    const QSignalBlocker quiet(combo_);
    combo_->clear();
    const QIcon icon = combo_->style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const Volume& v : volumes_) {
        combo_->addItem(icon, volumeCaption(v));
        combo_->setItemData(combo_->count() - 1, v.root, Qt::ToolTipRole);
    }
    // The drop-down may be wider than the box, so that no name is cut short.
    combo_->view()->setMinimumWidth(combo_->view()->sizeHintForColumn(0) + 8);
    // Clearing the combo lost its selection, so it is found again by root path. If that volume is
    // gone the box shows no choice, while drive_ keeps its value.
    select();
}

void DriveListBox::select() {
    const QSignalBlocker quiet(combo_);
    int index = -1;
    for (size_t i = 0; i < volumes_.size(); ++i) {
        if (volumes_[i].root == drive_) index = static_cast<int>(i);
    }
    combo_->setCurrentIndex(index);
}

// The longest matching root wins: with "/" and "/mnt/usb" mounted, "/mnt/usb/a" belongs to
// "/mnt/usb". The slash added before comparing keeps "/mnt/usb2" from matching it. The result is
// empty when no listed volume holds the folder.
QString DriveListBox::volumeOf(const QString& folder) const {
    const QString path = cleanFolder(folder);
    if (path.isEmpty()) return {};
    QString holder;
    for (const Volume& v : volumes_) {
        const bool holds = v.root == QStringLiteral("/") || path == v.root || path.startsWith(v.root + u'/');
        if (holds && v.root.size() > holder.size()) holder = v.root;
    }
    return holder;
}

// Accepts any folder, not just a root, and looks it up in the volumes found by the last refresh().
bool DriveListBox::setDrive(const QString& folder) {
    const QString root = volumeOf(folder);
    if (root.isEmpty()) return false;
    if (root == drive_) return true;
    drive_ = root;
    select();
    if (onChange) onChange();
    return true;
}

void DriveListBox::choose(int index) {
    if (index < 0 || index >= static_cast<int>(volumes_.size())) return;
    const QString root = volumes_[static_cast<size_t>(index)].root;
    // Picking the drive already shown is not a change, so onChange is not called.
    if (root == drive_) return;
    drive_ = root;
    select();
    if (onChange) onChange();
}

}  // namespace nb

#include "FolderLists.moc"
