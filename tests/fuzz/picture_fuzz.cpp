// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture file, any bytes, through the picture loader that loadings use: a picture within
// the size limits or a refusal, and never more than the character's budget.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "app/media/Picture.h"

namespace {
QTemporaryDir* dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    quietQtMessages();
    new QApplication(argc, argv);
    dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = dir->filePath(QStringLiteral("picture"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == qint64(size));
    file.close();

    nb::PictureBudget budget;
    nb::Picture picture;
    if (nb::Picture::load(path, &picture, nullptr, &budget)) {
        FUZZ_CHECK(!picture.isNull());
        FUZZ_CHECK(picture.widthPx() <= nb::Picture::kMaxSide && picture.heightPx() <= nb::Picture::kMaxSide);
        FUZZ_CHECK(budget.left() >= 0);
        (void)picture.pixmap();
    } else {
        FUZZ_CHECK(picture.isNull());
    }
    return 0;
}
