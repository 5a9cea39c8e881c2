// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <memory>
#include <vector>

#include "app/services/QtServices.h"
#include "app/ui/Form.h"
#include "support/FakeServices.h"

using namespace nb;
using namespace nb::test;

namespace {

// Resident KiB of the program's main heap.
long heapResidentKiB() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return -1;
    bool inHeap = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's first line starts with its addresses; the lines of its figures with a name
        // and a colon.
        if (!fields.front().endsWith(':'))
            inHeap = fields.back() == "[heap]";
        else if (inHeap && fields.front() == "Rss:" && fields.size() > 1)
            return fields[1].toLong();
    }
    return -1;
}

char* volatile pinned = nullptr;

}  // namespace

// What a window freed while it was open goes back to the system once it has closed, though a
// block allocated after it keeps the heap from shrinking at its end.
TEST(QtServices, ClosingAModalWindowHandsItsFreedHeapBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of glibc's";
#endif
    RealModalWindow window;
    Form& form = window.form;

    // 8 MiB in blocks below the size the allocator maps on their own, as decoded pictures and
    // the objects of a dialog are.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4096; ++i) {
        blocks.emplace_back(new char[2048]);
        std::memset(blocks.back().get(), 1, 2048);
    }
    auto pin = std::make_unique<char[]>(64);
    pinned = pin.get();
    const long whileOpen = heapResidentKiB();
    ASSERT_GT(whileOpen, 8 * 1024);

    long freed = -1;
    QTimer::singleShot(0, [&] {
        blocks.clear();
        freed = heapResidentKiB();
        form.hide();
    });
    form.showModal();
    // The allocator keeps the freed pages by itself: the test shows nothing unless it does.
    ASSERT_GT(freed, whileOpen - 1024);

    QElapsedTimer waited;
    waited.start();
    while (heapResidentKiB() > whileOpen - 6 * 1024 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(heapResidentKiB(), whileOpen - 6 * 1024) << "heap resident: " << whileOpen << " KiB while open";
}

// The Load and Save dialogs name a pet file in Qt's own word for a file, not by the file-type
// database that would stay in memory for the rest of the run, and folders as Qt does.
TEST(QtServices, FileDialogsNameFilesWithoutTheFileTypeDatabase) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pet = folder.filePath(QStringLiteral("Pip.pet"));
    QFile file(pet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Pip\r\n1\r\n");
    file.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("old")));
    const QFileInfo sub(folder.filePath(QStringLiteral("old")));

    QtDialogs dialogs;
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Load");
        QString fileType, folderType;
        bool fileIcon = false, shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            const QAbstractFileIconProvider* icons = dialog->iconProvider();
            fileType = icons->type(QFileInfo(pet));
            folderType = icons->type(sub);
            fileIcon = !icons->icon(QFileInfo(pet)).isNull();
            dialog->reject();
        });
        const QString filter = QStringLiteral("Pets (*.pet)|*.pet");
        const std::optional<QString> chosen = save ? dialogs.saveFile(nullptr, filter, folder.path())
                                                   : dialogs.openFile(nullptr, filter, folder.path());
        ASSERT_TRUE(shown);
        EXPECT_FALSE(chosen);
        EXPECT_EQ(fileType.toStdString(),
                  QCoreApplication::translate("QAbstractFileIconProvider", "File").toStdString());
        EXPECT_EQ(folderType.toStdString(), QFileIconProvider().type(sub).toStdString());
        EXPECT_TRUE(fileIcon);
    }
}

namespace {
// The search path as it was, whatever the test does to it.
struct KeptPath {
    const QByteArray path = qgetenv("PATH");
    ~KeptPath() { qputenv("PATH", path); }
};
}  // namespace

// The shell opens through the desktop's xdg-open, here one of our own on the PATH that notes
// what it was given and answers as a desktop with or without a viewer does: xdg-open exits
// with 0 once a viewer has the document, with 3 or 4 when it finds none.
TEST(QtServices, ShellTellsLaterWhenTheOpenerFindsNoViewer) {
    struct Case {
        const char* what;
        const char* answer;  // how the opener ends, once the test lets it
        bool fails;
    };
    const Case cases[] = {
        {"viewer found", "exit 0", false},
        {"no web browser", "exit 4", true},
        {"no program for the file's type", "exit 3", true},
        {"opener killed", "kill -9 $$", true},
    };
    const KeptPath keptPath;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir bin;
        const QString args = bin.filePath("args"), go = bin.filePath("go");
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // It notes its process id and arguments, then waits for the test's word: only an open
        // that does not wait for the opener returns before that.
        opener.write(
            QStringLiteral("#!/bin/sh\n{ echo $$; for a in \"$@\"; do echo \"$a\"; done; } >'%1.new'\n"
                           "mv '%1.new' '%1'\nwhile [ ! -e '%2' ]; do sleep 0.02; done\n%3\n")
                .arg(args, go, QString::fromUtf8(c.answer))
                .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");

        QtShell shell;
        int failures = 0;
        // A document whose name reads as an option, with a blank in it.
        const QString document = bin.filePath("--help me.html");
        shell.open(document, [&] { ++failures; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(args); }, 10000));
        QFile given(args);
        ASSERT_TRUE(given.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = given.readAll().split('\n');
        ASSERT_EQ(lines.size(), 3);  // the process id, one argument, the end of the last line
        EXPECT_EQ(lines[1], QUrl::fromLocalFile(document).toEncoded());
        EXPECT_TRUE(lines[1].startsWith("file:///"));
        EXPECT_EQ(failures, 0);

        ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
        // Gone from the process table: ended, and its end collected.
        const QString process = QStringLiteral("/proc/") + QString::fromLatin1(lines[0]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(process); }, 10000));
        EXPECT_EQ(QTest::qWaitFor([&] { return failures > 0; }, c.fails ? 10000 : 500), c.fails);
        EXPECT_EQ(failures, c.fails ? 1 : 0);
    }
}

TEST(QtServices, ShellWithoutAnyOpenerTellsAtOnceButNotBeforeItReturns) {
    const KeptPath keptPath;
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    QtShell shell;
    int failures = 0;
    shell.open(empty.filePath("help.html"), [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 5000));
}
