// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeServices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "app/PetFrm.h"
#include "pets/CharacterFiles.h"
#include "pets/CharacterRecord.h"
#include "pets/DatDialog.h"
#include "pets/StatusBar.h"

namespace nb::test {

// Scripted numbers are used up first, in order. After them the fallback, if set, answers again and
// again without being consumed. With neither, the test is marked failed, but ADD_FAILURE does not
// stop it, so a number must still be returned.
double FakeRandom::rnd() {
    if (queue.empty()) {
        if (fallback) return *fallback;
        ADD_FAILURE() << "the scripted random numbers ran out";
        return 0.0;
    }
    const double v = queue.front();
    queue.pop_front();
    return v;
}

// The message is recorded before an answer is picked, so a test can check it even when nothing was
// scripted. Unscripted boxes answer Ok if that is their only button, else Yes.
MsgAnswer FakeDialogs::msgBox(const QString& text, MsgButtons buttons, const QString& title) {
    messages.push_back({text, buttons, title});
    if (answers.empty()) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> FakeDialogs::openFile(Form*, const QString& filter, const QString& folder) {
    fileFilters << filter;
    fileFolders << folder;
    if (files.empty()) {
        ADD_FAILURE() << "an open dialog was shown without a scripted answer";
        return std::nullopt;
    }
// GCC 12 and 14 take the string in the copied answer for one that may be unset, though it is
// only read when the optional holds it; GCC 16 and clang see that.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 16
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    auto r = files.front();
    files.pop_front();
    return r;
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 16
#pragma GCC diagnostic pop
#endif
}

// Takes its answer from the same queue as openFile, so a test scripts open and save answers in the
// order the dialogs will appear.
std::optional<QString> FakeDialogs::saveFile(Form* owner, const QString& filter, const QString& folder) {
    return openFile(owner, filter, folder);
}

// Without a scripted choice the menu is only recorded, as if it was dismissed.
void FakeDialogs::popupMenu(Form&, PopupMenu& menu, int x, int y) {
    popups.push_back({menu.caption(), x, y});
    if (!menuChoices.empty()) {
        const QString name = menuChoices.front();
        menuChoices.pop_front();
        menu.choose(name);
    }
}

// Nothing really waits here: the driver must have hidden the form by the time it returns. On
// either failure the form is hidden anyway, so that the caller finds it closed.
void FakeModal::waitHidden(Form& form) {
    shown.push_back(&form);
    if (drivers.empty()) {
        ADD_FAILURE() << "a modal window was shown without a driver";
        form.hide();
        return;
    }
    // The driver leaves the queue before it runs, so a second modal window opened from inside it
    // gets the next driver, not this one again.
    Driver d = std::move(drivers.front());
    drivers.pop_front();
    d(form);
    if (form.visible()) {
        ADD_FAILURE() << "the driver left a modal window up";
        form.hide();
    }
}

Fixture::Fixture()
    : services{random, clock, dialogs, modal, sound, shell, notifier, dir.path(), {}},
      program(std::make_unique<Program>(services)) {}

Fixture::~Fixture() {
    // Destroyed by hand before any member goes, since the program works with the fakes held here.
    program.reset();
}

PetFrm& Fixture::pet() {
    return program->petFrm();
}

QStringList characterPictureNames(const QString& petExt, const QString& otherExt) {
    return characterPictureFiles(petExt, otherExt) << QStringLiteral("preview.") + petExt;
}

QStringList characterSoundNames() {
    return characterSoundFiles();
}

// Builds 800 frames of 8-bit silence (0x80) behind a 44-byte header, numbers low byte first. For
// one channel the RIFF size is 36 + 800 = 836, written 44 03 00 00 in hex.
QByteArray waveFile(int channels) {
    auto u16 = [](int v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff); };
    auto u32 = [&](qint64 v) { return u16(int(v & 0xffff)) + u16(int((v >> 16) & 0xffff)); };
    const QByteArray samples(800 * std::max(channels, 1), char(0x80));
    return "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(channels) + u32(8000) +
           u32(8000 * channels) + u16(channels) + u16(8) + "data" + u32(samples.size()) + samples;
}

void writeCharacter(const QString& folder, const TestCharacter& wanted) {
    QDir().mkpath(folder);
    int n = 0;
    for (const QString& name : characterPictureNames(wanted.petExt, wanted.otherExt)) {
        // Counted before the skip check, so leaving one picture out does not change the size or
        // colour of the others.
        ++n;
        if (wanted.skip.contains(name)) continue;
        // The size is different for each n: the first picture is 5 x 4, the eighth 5 x 5. A test
        // can thus tell pictures apart by size.
        QImage image(4 + n % 7, 4 + n / 7, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv((n * 37) % 360, 200, 220));
        // The content is PNG whatever the name's extension. A failed assertion leaves only this
        // function; the calling test runs on.
        ASSERT_TRUE(image.save(folder + QStringLiteral("/") + name, "PNG")) << name.toStdString();
    }
    if (wanted.sounds) {
        for (const QString& name : characterSoundNames()) {
            if (wanted.skip.contains(name)) continue;
            QFile f(folder + QStringLiteral("/") + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(waveFile(1));
        }
    }
    if (wanted.skip.contains(QStringLiteral("pet.dat"))) return;
    QFile dat(folder + QStringLiteral("/pet.dat"));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    QStringList lines{
        QStringLiteral("PetName=") + wanted.name,  QStringLiteral("PetAuthor=Tests"),
        QStringLiteral("PetDate=Today"),           QStringLiteral("PetDesc=A creature for tests."),
        QStringLiteral("PetExt=") + wanted.petExt, QStringLiteral("OtherExt=") + wanted.otherExt,
        QStringLiteral("MaxAge=") + wanted.maxAge};
    const auto& names = CharacterRecord::fieldNames();
    // The seven lines above come first, so the ten colours take their names from indexes 7 to 16.
    for (int c = 0; c < 10; ++c)
        lines << QString::fromLatin1(names[7 + c]) + QStringLiteral("=") + wanted.colours.value(c);
    dat.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
}

// Runs a whole loading through the status bar; the Load tag, set to True beforehand, carries the
// result back.
bool loadCharacter(Fixture& f, const QString& folder) {
    std::optional<CharacterRecord> record = readCharacterRecord(folder, QStringLiteral("/"));
    if (!record) return false;
    StatusBar& bar = f.program->statusBar();
    bar.setRecord(*record);
    bar.Slash = QStringLiteral("/");
    bar.Paath = folder;
    f.program->datDialog().Load.setTag(QStringLiteral("True"));
    bar.Timer1.setEnabled(true);
    // Must be queued before showModal, which would otherwise find no driver. It calls the timer's
    // handler directly, so no real tick is needed.
    f.modal.push([](Form& form) { static_cast<StatusBar&>(form).Timer1_Timer(); });
    bar.showModal();
    return f.program->datDialog().Load.tag() == QStringLiteral("True");
}

}  // namespace nb::test
