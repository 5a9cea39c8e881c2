// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows are laid out around these pictures pixel for pixel, and they are loaded by name from
// the resources compiled into the program. A renamed SVG, a wrong size in the build table or a
// picture that renders as nothing (a broken reference, an unsupported SVG feature) shows up here.
#include "app/artwork/artwork.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSvgRenderer>
#include <QtGlobal>
#include <ostream>

namespace {

struct Art {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Art& art, std::ostream* os) {
    *os << art.name;
}

const Art kArt[] = {
    {"foodn", 41, 41},     {"foodu", 41, 41},   {"foodd", 41, 41},     {"sleepn", 41, 41},
    {"sleepu", 41, 41},    {"sleepd", 41, 41},  {"waken", 41, 41},     {"wakeu", 41, 41},
    {"waked", 41, 41},     {"happyn", 41, 41},  {"happyu", 41, 41},    {"happyd", 41, 41},
    {"healthn", 41, 41},   {"healthu", 41, 41}, {"healthd", 41, 41},   {"fileu", 73, 33},
    {"filed", 73, 33},     {"editu", 73, 33},   {"editd", 73, 33},     {"helpu", 73, 33},
    {"helpd", 73, 33},     {"MUp", 36, 36},     {"MDown", 36, 36},     {"XUp", 36, 36},
    {"XDown", 36, 36},     {"Sun", 171, 235},   {"clock", 27, 25},     {"icon", 64, 64},
    {"icon256", 256, 256}, {"gameXUp", 24, 24}, {"gameXDown", 24, 24}, {"cardUp", 79, 79},
    {"cardDown", 79, 79},
};

// Loads the picture the way the program does and counts what a person would see of it.
struct Loaded {
    QImage image;
    int visible = 0;  // pixels that are not (almost) fully transparent
    int shades = 0;   // distinct fully opaque colours, capped; a flat blot has one
};

Loaded load(const Art& art) {
    Loaded out;
    out.image = QImage(nb::artworkPath(QLatin1String(art.name), "png"));
    if (out.image.isNull()) return out;
    const QImage argb = out.image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> seen;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) < 16) continue;
            ++out.visible;
            if (qAlpha(p) == 255 && seen.size() < 16 && !seen.contains(p)) seen.append(p);
        }
    }
    out.shades = int(seen.size());
    return out;
}

class ArtworkTest : public testing::TestWithParam<Art> {};

void expectShowsSomething(const Loaded& loaded, QSize size) {
    ASSERT_FALSE(loaded.image.isNull()) << "the picture is not in the resources";
    EXPECT_EQ(loaded.image.size(), size);
    // Lettering on a transparent title card covers under a third of its box; an eighth still
    // catches a render that came out as a speck or nothing at all.
    const int area = size.width() * size.height();
    EXPECT_GE(loaded.visible * 8, area)
        << "only " << loaded.visible << " of " << area << " pixels are visible";
    // Every picture is shaded and outlined; a handful of solid colours at most means the gradients
    // or most of the shapes were dropped.
    EXPECT_GE(loaded.shades, 8) << "only " << loaded.shades << " solid colours: flat or mostly missing";
}

TEST_P(ArtworkTest, IsCompiledInAtItsLayoutSizeAndShowsSomething) {
    const Art art = GetParam();
    SCOPED_TRACE(art.name);
    expectShowsSomething(load(art), QSize(art.width, art.height));
}

INSTANTIATE_TEST_SUITE_P(AllPictures, ArtworkTest, testing::ValuesIn(kArt),
                         [](const testing::TestParamInfo<Art>& info) {
                             return std::string(info.param.name);
                         });

// The build draws every title_<name>.svg there is at the size its <svg> element gives, which each
// game's test checks on its title card.
TEST(TitlePictures, EachIsDrawnAtItsOwnSizeAndShowsSomething) {
    const QStringList titles = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("title_*.png")});
    EXPECT_GE(titles.size(), 7);
    for (const QString& file : titles) {
        const QByteArray name = file.chopped(4).toLatin1();
        SCOPED_TRACE(name.constData());
        const QSize own = QSvgRenderer(nb::artworkPath(QString::fromLatin1(name), "svg")).defaultSize();
        ASSERT_FALSE(own.isEmpty());
        expectShowsSomething(load({name.constData(), own.width(), own.height()}), own);
    }
}

}  // namespace
