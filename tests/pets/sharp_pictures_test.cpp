// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/PetFrm.h"
#include "pets/CharacterFiles.h"
#include "support/FakeServices.h"

namespace nb::test {
namespace {

const QColor kPlain(200, 30, 30), kLeft(30, 30, 200), kRight(30, 180, 60);

// The picture as a sharp screen of ratio 2 shows it, one image pixel per device pixel.
QImage onSharpScreen(const Picture& p) {
    QImage out(p.widthPx() * 2, p.heightPx() * 2, QImage::Format_ARGB32);
    out.setDevicePixelRatio(2);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    p.draw(painter, QRect(0, 0, p.widthPx(), p.heightPx()));
    painter.end();
    out.setDevicePixelRatio(1);
    return out;
}

// A twin that only a sharp screen could show: its left and right halves differ, and a one-pixel
// transparent frame puts what is kept at half a logical pixel.
QImage twinOf(QSize size) {
    QImage twin(size, QImage::Format_ARGB32);
    twin.fill(Qt::transparent);
    QPainter p(&twin);
    p.fillRect(QRect(1, 1, size.width() / 2 - 1, size.height() - 2), kLeft);
    p.fillRect(QRect(size.width() / 2, 1, size.width() / 2 - 1, size.height() - 2), kRight);
    return twin;
}

// What a sharp screen shows of a 10 x 6 picture loaded beside a 20 x 12 twin: the twin where it
// was taken, else the plain picture, scaled.
void expectShownOnSharpScreen(const Picture& p, bool sharp) {
    const QImage shown = onSharpScreen(p);
    if (sharp) {
        EXPECT_EQ(shown, twinOf({20, 12}));
    } else {
        EXPECT_EQ(shown.pixelColor(0, 0), kPlain);
        EXPECT_EQ(shown.pixelColor(19, 11), kPlain);
    }
}

void writePlain(const QString& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kPlain);
    ASSERT_TRUE(image.save(path));
}

TEST(SharpPictures, TwinNames) {
    EXPECT_EQ(sharperTwinPath("/chars/Rex/c3.png"), "/chars/Rex/c3@2x.png");
    EXPECT_EQ(sharperTwinPath("/chars/Rex/standard.gif"), "/chars/Rex/standard@2x.gif");
    EXPECT_EQ(sharperTwinPath("/chars/v1.2/standard."), "/chars/v1.2/standard@2x.");
    EXPECT_EQ(sharperTwinPath("/chars/v1.2/noext"), "/chars/v1.2/noext@2x");
}

// A twin is read only for a sharp screen and only used when it is exactly twice the size; the
// picture keeps the size of its file either way.
TEST(SharpPictures, TwinIsUsedOnlyOnSharpScreensAndOnlyAtTwiceTheSize) {
    QTemporaryDir dir;
    const QSize one(10, 6);
    struct Case {
        const char* what;
        QSize twin;  // invalid: no twin at all
        bool garbage;
        double ratio;
        bool sharp;
    };
    const Case cases[] = {
        {"no twin, sharp screen", {}, false, 2, false},
        {"twin, plain screen", {20, 12}, false, 1, false},
        {"twin, sharp screen", {20, 12}, false, 2, true},
        {"twin, 150 % screen", {20, 12}, false, 1.5, true},
        {"twin a pixel too wide", {21, 12}, false, 2, false},
        {"twin three times the size", {30, 18}, false, 3, false},
        {"twin that is no picture", {20, 12}, true, 2, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.path() + QStringLiteral("/pic%1.png").arg(n++);
        writePlain(path, one);
        if (c.twin.isValid()) {
            if (c.garbage) {
                QFile f(sharperTwinPath(path));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("not a picture at all");
            } else {
                ASSERT_TRUE(twinOf(c.twin).save(sharperTwinPath(path)));
            }
        }
        Picture p;
        ASSERT_TRUE(loadCharacterPicture(path, c.ratio, &p));
        EXPECT_EQ(p.widthPx(), one.width());
        EXPECT_EQ(p.heightPx(), one.height());
        expectShownOnSharpScreen(p, c.sharp);
    }
    // Without the picture itself a twin is no use: the loading fails as it always did.
    ASSERT_TRUE(twinOf({20, 12}).save(dir.path() + QStringLiteral("/alone@2x.png")));
    Picture p;
    EXPECT_FALSE(loadCharacterPicture(dir.path() + QStringLiteral("/alone.png"), 2, &p));
}

// A twin the budget cannot take leaves the picture itself in its place, at no cost to the budget,
// and the loading goes on; only the picture itself over the budget fails it.
TEST(SharpPictures, TwinOverTheBudgetLeavesThePictureItself) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/c3.png");
    writePlain(path, {10, 6});
    ASSERT_TRUE(twinOf({20, 12}).save(sharperTwinPath(path)));
    QSize size;
    PictureBudget measure;
    ASSERT_TRUE(Picture::readSize(path, &size, nullptr, &measure));
    const qint64 plain = PictureBudget().left() - measure.left();
    ASSERT_TRUE(Picture::readSize(sharperTwinPath(path), &size, nullptr, &measure));
    const qint64 both = PictureBudget().left() - measure.left();
    struct Case {
        const char* what;
        qint64 budget;
        bool loads;
        bool sharp;
        qint64 left;
    };
    const Case cases[] = {
        {"room for both", both, true, true, 0},
        {"room for the picture and part of its twin", both - 1, true, false, both - 1 - plain},
        {"room for the picture alone", plain, true, false, 0},
        {"no room for the picture", plain - 1, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureBudget budget(c.budget);
        Picture p;
        ASSERT_EQ(loadCharacterPicture(path, 2, &p, &budget), c.loads);
        if (!c.loads) continue;
        EXPECT_EQ(budget.left(), c.left);
        EXPECT_EQ(QSize(p.widthPx(), p.heightPx()), QSize(10, 6));
        expectShownOnSharpScreen(p, c.sharp);
    }
}

// A whole loading with twins the budget cannot take: on a sharp screen, the first twin takes most
// of the budget (a deep picture, decoded at 8 bytes a pixel) and is of the wrong size, the next
// ones do not fit; the loading goes on with the pictures themselves, at any ratio.
TEST(SharpPictures, LoadingGoesOnPastTwinsOverTheBudget) {
    Fixture f;
    const QString folder = f.dir.path() + QStringLiteral("/large");
    writeCharacter(folder);
    QImage big(Picture::kMaxSide, Picture::kMaxSide, QImage::Format_RGBA64);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(folder + "/standard@2x.png"));
    for (const char* name : {"dead@2x.png", "a1@2x.png", "sleep5@2x.png", "egg1@2x.png"})
        ASSERT_TRUE(QFile::link(folder + "/standard@2x.png", folder + "/" + name));

    ASSERT_TRUE(loadCharacter(f, folder));
    EXPECT_TRUE(f.dialogs.messages.empty());
    PetFrm& pet = f.pet();
    for (const Image* image : {&pet.Standard, &pet.Dead, &pet.Move1(0), &pet.Move5(5), &pet.Egg(0)}) {
        const Picture& p = image->picture();
        ASSERT_FALSE(p.isNull());
        EXPECT_LT(p.widthPx(), Picture::kMaxSide / 2);
        EXPECT_NE(onSharpScreen(p).pixelColor(p.widthPx(), p.heightPx()), QColor(Qt::darkGreen));
    }
    EXPECT_FALSE(pet.Move10(8).picture().isNull()) << "the loading did not go on to the end";
}

// A whole loading, run at whatever ratio the test's screen has (ctest runs it at 1 and at 2):
// twins of the right size show on a sharp screen, a wrong-size twin is passed over, and the
// bank's pictures keep their sizes.
TEST(SharpPictures, LoadingReadsTwinsForTheScreen) {
    Fixture f;
    const QString folder = f.dir.path() + QStringLiteral("/sharp");
    writeCharacter(folder);
    const QSize standard = QImage(folder + "/standard.png").size();
    const QSize a1 = QImage(folder + "/a1.png").size();
    ASSERT_TRUE(twinOf(standard * 2).save(folder + "/standard@2x.png"));
    ASSERT_TRUE(twinOf(a1 * 2 + QSize(2, 0)).save(folder + "/a1@2x.png"));

    ASSERT_TRUE(loadCharacter(f, folder));
    EXPECT_TRUE(f.dialogs.messages.empty());
    PetFrm& pet = f.pet();
    EXPECT_EQ(QSize(pet.Standard.picture().widthPx(), pet.Standard.picture().heightPx()), standard);
    EXPECT_EQ(QSize(pet.Move1(0).picture().widthPx(), pet.Move1(0).picture().heightPx()), a1);

    const bool sharpScreen = qGuiApp->devicePixelRatio() > 1;
    const QImage shownStandard = onSharpScreen(pet.Standard.picture());
    if (sharpScreen)
        EXPECT_EQ(shownStandard, twinOf(standard * 2));
    else
        EXPECT_EQ(shownStandard.pixelColor(0, 0), QImage(folder + "/standard.png").pixelColor(0, 0));
    const QImage shownA1 = onSharpScreen(pet.Move1(0).picture());
    EXPECT_EQ(shownA1.pixelColor(0, 0), QImage(folder + "/a1.png").pixelColor(0, 0));
    EXPECT_EQ(shownA1.pixelColor(shownA1.width() - 1, 0), QImage(folder + "/a1.png").pixelColor(0, 0));
}

}  // namespace
}  // namespace nb::test
