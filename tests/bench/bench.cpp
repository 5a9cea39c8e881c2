// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pet costs while it lives: an animation step, a frame drawn, a sound step, a needs
// tick, and the loading of a whole character (run with QT_SCALE_FACTOR=2 for a sharp screen,
// which reads @2x twins); and what the start-up window's built-in pictures cost when first
// painted at a ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <random>

#include "app/PetFrm.h"
#include "app/media/BuiltinArt.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

QString shippedCharacter() {
    const QString dir = QStringLiteral(NESTORBY_BIN_DIR) + QStringLiteral("/characters/Mossy");
    return QDir(dir).exists() ? dir : QString();
}

struct LivingPet {
    Fixture f;
    LivingPet() {
        QString folder = shippedCharacter();
        if (folder.isEmpty()) {
            folder = f.dir.path() + "/c";
            writeCharacter(folder);
        }
        loadCharacter(f, folder);
        PetFrm& p = f.pet();
        p.Age.setCaption("10");
        p.Age.setTag("100000");
        p.Sleep.setPicture(p.sleepn.picture());
        p.setAsleep(false);
        p.Pet.setPicture(p.Standard.picture());
        p.StartLife();
    }
    // Keeps the scripted generator supplied with varied draws, as a real one would give.
    void refill() {
        if (f.random.queue.size() > 100) return;
        for (int i = 0; i < 4096; ++i) f.random.queue.push_back(std::generate_canonical<double, 53>(engine));
    }
    std::mt19937_64 engine{42};
};

void BM_AnimationStep(benchmark::State& state) {
    LivingPet pet;
    PetFrm& p = pet.f.pet();
    for (auto _ : state) {
        pet.refill();
        p.Timer3_Timer();
    }
}
BENCHMARK(BM_AnimationStep);

void BM_SoundStep(benchmark::State& state) {
    LivingPet pet;
    PetFrm& p = pet.f.pet();
    for (auto _ : state) {
        pet.refill();
        p.Timer4_Timer();
        if (pet.f.sound.played.size() > 1000) pet.f.sound.played.clear();
    }
}
BENCHMARK(BM_SoundStep);

void BM_NeedsTick(benchmark::State& state) {
    LivingPet pet;
    PetFrm& p = pet.f.pet();
    for (auto _ : state) {
        pet.refill();
        p.Hungry.setHeight(2000);
        p.Timer2_Timer();
    }
}
BENCHMARK(BM_NeedsTick);

// Drawing the pet's next frame over the window's white as the idle moves show them: with arg 0,
// one row's frames after another's, each not drawn since its row last played (a move's frames
// are expanded once); with arg 1, two frames in turn, which stay expanded.
void BM_DrawMoveFrame(benchmark::State& state) {
    LivingPet pet;
    PetFrm& p = pet.f.pet();
    std::vector<Picture> frames;
    for (int row : {0, 1, 2, 3, 4, 6, 7, 8})
        for (int k = 1; k <= (row > 5 ? 10 : 5); ++k) frames.push_back(p.Move(k)(row).picture());
    if (state.range(0)) frames.resize(2);
    QImage window(frames[0].widthPx(), frames[0].heightPx(), QImage::Format_ARGB32_Premultiplied);
    size_t next = 0;
    for (auto _ : state) {
        const Picture& frame = frames[next++ % frames.size()];
        QPainter painter(&window);
        painter.fillRect(window.rect(), Qt::white);
        frame.draw(painter, QRect(0, 0, frame.widthPx(), frame.heightPx()));
    }
}
BENCHMARK(BM_DrawMoveFrame)->Arg(0)->Arg(1);

void BM_LoadCharacter(benchmark::State& state) {
    Fixture f;
    QString folder = shippedCharacter();
    if (folder.isEmpty()) {
        folder = f.dir.path() + "/c";
        writeCharacter(folder);
    }
    for (auto _ : state) loadCharacter(f, folder);
    state.SetLabel(folder.toStdString());
}
BENCHMARK(BM_LoadCharacter)->Unit(benchmark::kMillisecond);

// Every picture the main window shows at start-up, made and painted once at ratio arg / 100: at
// 100 the build's PNGs are decoded, at any other ratio the SVGs are rendered.
void BM_StartUpArtFirstPaint(benchmark::State& state) {
    const qreal ratio = state.range(0) / 100.0;
    const char* const names[] = {"foodn", "sleepn", "happyn", "healthn", "fileu", "editu",
                                 "helpu", "MUp",    "XUp",    "Sun",     "clock"};
    QImage device(QSize(400, 400) * ratio, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&device);
        for (const char* name : names) {
            const Picture art = artwork(QString::fromLatin1(name));
            art.draw(painter, QRect(0, 0, art.widthPx(), art.heightPx()));
        }
    }
}
BENCHMARK(BM_StartUpArtFirstPaint)->Arg(100)->Arg(125)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nb::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
