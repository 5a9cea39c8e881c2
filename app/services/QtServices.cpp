// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "app/system/Memory.h"
#include "app/ui/Controls.h"
#include "app/ui/Form.h"
#include "app/ui/FormWidget.h"

namespace nb {

QtRandom::QtRandom() {
    randomize();
}

double QtRandom::rnd() {
    return std::generate_canonical<double, 53>(engine_);
}

void QtRandom::randomize() {
    // Mixing in the generator's own state keeps two reseeds within one clock tick from
    // repeating each other's draws. Games reseed every tick, so this stays cheap.
    const auto now =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long z = now ^ engine_();
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    engine_.seed(z ^ (z >> 31));
}

TimeOfDay QtClock::now() {
    const int h24 = QTime::currentTime().hour();
    TimeOfDay t;
    t.pm = h24 >= 12;
    t.hour = h24 % 12 == 0 ? 12 : h24 % 12;
    return t;
}

namespace {

// The main window, while it is shown: what a message box stands over when no other window of
// the program is in front.
QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<FormWidget*>(w);
        if (form && form->form().kind() == FormKind::Main && form->isVisible()) return form;
    }
    return nullptr;
}

}  // namespace

MsgAnswer QtDialogs::msgBox(const QString& text, MsgButtons buttons, const QString& title) {
    // Over the window that asks, not over whichever window the desktop last made active.
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QStringLiteral("Nestorby") : title, text,
                    QMessageBox::NoButton, windowInFront(mainWindow()));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QAbstractButton* yes = nullptr;
    QAbstractButton* no = nullptr;
    QAbstractButton* cancel = nullptr;
    QAbstractButton* ok = nullptr;
    switch (buttons) {
        case MsgButtons::YesNoCancel:
            yes = box.addButton(QMessageBox::Yes);
            no = box.addButton(QMessageBox::No);
            cancel = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(cancel);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QMessageBox::Yes);
            no = box.addButton(QMessageBox::No);
            box.setEscapeButton(no);
            break;
        case MsgButtons::Ok:
            ok = box.addButton(QMessageBox::Ok);
            box.setEscapeButton(ok);
            break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == yes) return MsgAnswer::Yes;
    if (clicked && clicked == no) return MsgAnswer::No;
    if (clicked && clicked == cancel) return MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNoCancel) return MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
    return MsgAnswer::Ok;
}

QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
    return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}

namespace {

// Folders and files as the file dialogs show them, named without Qt's file-type database: once
// read, that database stays in memory for the rest of the run (about 150 KiB, for a column of the
// detail view). Folders and drives look and read as Qt gives them; a file has the style's file
// icon and Qt's own word for a file.
class FileIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        return info.isFile() ? QFileIconProvider::icon(File) : QFileIconProvider::icon(info);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isFile()) return QCoreApplication::translate("QAbstractFileIconProvider", "File");
        return QFileIconProvider::type(info);
    }
};

// A file dialog of Qt's own, and the icons it names its entries with, for as long as it exists.
// The dialog lists the first folder's files only once events are handled, so no file is named
// before the icons are in place.
struct FileDialog {
    FileIcons icons;
    QFileDialog dialog;

    FileDialog(Form* owner, const QString& filter, const QString& folder)
        : dialog(windowInFront(owner ? owner->widget() : nullptr), QString(), folder, qtFilter(filter)) {
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Where the desktop offers a dialog of its own, Qt's widgets are made only now.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setIconProvider(&icons);
    }

    // Shows the dialog until the user chooses or cancels; the chosen file, or nullopt.
    std::optional<QString> chosenFile() {
        const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        // The dialog's views and the model of the folder it showed go once it is destroyed.
        releaseUnusedMemorySoon();
        if (!accepted) return std::nullopt;
        return dialog.selectedFiles().first();
    }
};

}  // namespace

std::optional<QString> QtDialogs::openFile(Form* owner, const QString& filter, const QString& folder) {
    FileDialog file(owner, filter, folder);
    file.dialog.setFileMode(QFileDialog::ExistingFile);
    file.dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return file.chosenFile();
}

std::optional<QString> QtDialogs::saveFile(Form* owner, const QString& filter, const QString& folder) {
    FileDialog file(owner, filter, folder);
    file.dialog.setFileMode(QFileDialog::AnyFile);
    file.dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The program asks its own overwrite question and adds its own extension.
    file.dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return file.chosenFile();
}

void QtDialogs::popupMenu(Form& form, PopupMenu& menu, int xTwips, int yTwips) {
    QMenu popup(menu.caption(), form.widget());
    QAction* chosen = nullptr;
    std::vector<std::pair<QAction*, QString>> actions;
    for (const PopupMenu::Item& item : menu.items()) {
        QAction* a = popup.addAction(item.caption);
        a->setEnabled(item.enabled);
        actions.emplace_back(a, item.name);
    }
    chosen = popup.exec(form.widget()->mapToGlobal(QPoint(px(xTwips), px(yTwips))));
    for (const auto& [action, name] : actions) {
        if (action == chosen) {
            menu.choose(name);
            break;
        }
    }
}

void QtModal::waitHidden(Form& form) {
    if (!form.visible() || ending_) return;
    QEventLoop loop;
    auto* w = static_cast<FormWidget*>(form.widget());
    QObject::connect(w, &FormWidget::hidden, &loop, &QEventLoop::quit);
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
    // A modal window was a dialog, a game or the loading, which decodes a whole character.
    releaseUnusedMemorySoon();
}

void QtModal::endProgram() {
    ending_ = true;
    for (QEventLoop* loop : loops_) loop->exit(0);
    QCoreApplication::exit(0);
}

void releaseUnusedMemory() {
    // The pieces the style and the icons drew for windows now closed: a file dialog leaves a few
    // hundred KiB of them. The icon theme's index, read for a dialog's icons, is read again for
    // the next one; setting the search paths to what they are is the one public way to empty it.
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QGuiApplication*>(application) &&
        QThread::currentThread() == application->thread()) {
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths());
        QPixmapCache::clear();
    }
    releaseFreedHeap();
}

void releaseUnusedMemorySoon() {
    // The timer belongs to the application object and goes with it.
    static QPointer<QTimer> timer;
    if (!timer) {
        if (!QCoreApplication::instance()) return;
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(std::chrono::seconds(1));
        QObject::connect(timer, &QTimer::timeout, [t = timer.data()] {
            // A release stalls the program for a few milliseconds. Not while a game or another
            // modal window is up: its own closing starts the timer again. A menu is waited out.
            if (QApplication::activeModalWidget()) return;
            if (QApplication::activePopupWidget()) return t->start();
            releaseUnusedMemory();
        });
    }
    timer->start();
}

void QtShell::open(const QString& target, std::function<void()> failed) {
    const QUrl url = target.contains(QStringLiteral("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Qt's own means can only tell whether they started something.
        if (!QDesktopServices::openUrl(url) && failed) QTimer::singleShot(0, std::move(failed));
        return;
    }
    auto* process = new QProcess;
    process->setProgram(opener);
    // A file goes as a file: address, which no name can turn into one of the opener's options.
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    // The viewer the opener starts inherits these and may outlive the program: no pipe that
    // nobody reads, and nothing that ends it when the opener is done.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto done = [process, failed = std::move(failed)](bool opened) {
        process->deleteLater();
        if (!opened && failed) failed();
    };
    // Queued: an opener that cannot start says so only once open has returned.
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [done](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) done(false);
        },
        Qt::QueuedConnection);
    QObject::connect(
        process, &QProcess::finished, process,
        [done](int code, QProcess::ExitStatus status) { done(status == QProcess::NormalExit && code == 0); },
        Qt::QueuedConnection);
    process->start();
}

}  // namespace nb
