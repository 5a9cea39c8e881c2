// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "app/media/Picture.h"
#include "app/system/FileRead.h"
#include "pets/CharacterRecord.h"

namespace {

// Paints the pictures of one character folder, in a fixed set of titled sections and rows, onto a
// single PNG. The work takes two passes. The first loads the pictures into cells and adds up
// widths and heights, since the image must be allocated at its final size. The second paints them
// in the same order, walking the layout and the nested cell lists by the same indexes. Both passes
// compute column widths and row heights with the same formulas, so a change to one has to be made
// in the other. A picture that cannot be loaded becomes a marked cell and does not stop the run.
struct Row {
    QString label;      // shown at the left of the row
    QStringList names;  // picture names without extension
    bool pet;           // pet picture (petExt) or game picture (otherExt)
};

struct Section {
    QString title;
    QList<Row> rows;
};

// Counting starts at 1, so numbered("a", 3) gives a1, a2, a3, and a count of 0 gives an empty
// list.
QStringList numbered(const QString& base, int count) {
    QStringList l;
    for (int i = 1; i <= count; ++i) l << base + QString::number(i);
    return l;
}

// The order here is the order on the sheet. Only the names lead to files, while titles and labels
// are just drawn, and a row with an empty label still keeps its left margin.
QList<Section> layout() {
    return {
        {"The pet", {{"", {"preview", "standard", "dead"}, true}}},
        {"Moves, played 1 to 5 and back",
         {{"a", numbered("a", 5), true},
          {"b", numbered("b", 5), true},
          {"c", numbered("c", 5), true},
          {"d", numbered("d", 5), true},
          {"e", numbered("e", 5), true}}},
        {"Asleep, played 1 to 5 and back, over and over", {{"sleep", numbered("sleep", 5), true}}},
        {"Long moves, played 1 to 10 once",
         {{"f", numbered("f", 10), true}, {"g", numbered("g", 10), true}, {"h", numbered("h", 10), true}}},
        {"Hatching", {{"egg", numbered("egg", 5), true}}},
        {"Memory", {{"", numbered("memory", 5), false}}},
        {"Labrynth",
         {{"big", {"northbig", "southbig", "eastbig", "westbig"}, false},
          {"little", {"northlittle", "southlittle", "eastlittle", "westlittle"}, false}}},
        {"Gobbles and Pacpet", {{"", QStringList{"gobbles"} + numbered("pacpet", 3), false}}},
        {"Whack", {{"", numbered("food", 5), false}}},
        {"Centipet",
         {{"",
           QStringList{"centipet", "bullet", "petboom"} + numbered("monster", 3) +
               QStringList{"mbullet", "boom"},
           false}}},
        {"Dodge", {{"", QStringList{"dodge"} + numbered("block", 5), false}}},
    };
}

constexpr int kPad = 8;        // space around each picture
// Holds two text lines, each 14 high: the name starts 29 above the row's bottom and the size 16
// above it.
constexpr int kLabel = 30;     // room under a picture for its name and size
constexpr int kRowLabel = 64;  // left margin holding the row's letter
// Compared with the longer side: 32×32 is enlarged, 33×10 is not.
constexpr int kSmall = 32;     // pictures this small also get an enlarged copy
constexpr int kZoom = 3;
constexpr int kMissing = 60;

// At most one of missing and broken is set, and wanted is only filled for a picture that did load.
struct Cell {
    QString file;
    QImage img;
    bool missing = false;
    bool broken = false;
    // A default QSize is invalid, so isValid() doubles as the flag for a wrong size.
    QSize wanted;      // a twin for sharp screens that is not twice its picture's size
    int w = 0, h = 0;  // size of the drawn area (picture, plus zoom if small)
};

// Reports trouble through the cell's flags and sets w and h on each path, so the caller can lay
// out a failed picture like a good one.
Cell loadCell(const QDir& dir, const QString& name, const QString& ext, bool twins) {
    Cell c;
    c.file = name + (twins ? QStringLiteral("@2x.") : QStringLiteral(".")) + ext;
    const QString path = dir.filePath(c.file);
    if (!QFileInfo::exists(path)) {
        c.missing = true;
    } else if (!nb::Picture::readImage(path, &c.img)) {
        c.broken = true;
    } else if (twins) {
        // With a ratio of 2, drawImage at a point would paint at half size, while the layout
        // counts full pixels from width() and height().
        c.img.setDevicePixelRatio(1);  // shown pixel for pixel, like every other picture here
        // Only the size of the plain picture is asked for. If it is absent or its size cannot be
        // told, the twin is not judged. A 45×40 picture wants a 90×80 twin.
        const QSize one = QImageReader(dir.filePath(name + QLatin1Char('.') + ext)).size();
        if (one.isValid() && c.img.size() != one * 2) c.wanted = one * 2;
    }
    if (c.missing || c.broken) {
        c.w = c.h = kMissing;
    } else {
        c.w = c.img.width();
        c.h = c.img.height();
        // Makes room for the enlarged copy beside the picture: 16×20 becomes 16 + 8 + 48 = 72 wide
        // and max(20, 60) = 60 high.
        if (std::max(c.w, c.h) <= kSmall) {
            c.w += kPad + c.img.width() * kZoom;
            c.h = std::max(c.h, c.img.height() * kZoom);
        }
    }
    return c;
}

// A checkerboard that shows through the transparent parts of a picture. Each second band of
// squares starts 8 pixels further right, and the clip cuts off squares that would stick out of r.
// The pen and brush for the border are set after restore(), so they stay on the painter and
// callers set their own afterwards.
void checker(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(0xf6, 0xf6, 0xf6));
    const int s = 8;
    for (int y = r.top(); y <= r.bottom(); y += s)
        for (int x = r.left() + (((y - r.top()) / s) % 2) * s; x <= r.right(); x += 2 * s)
            p.fillRect(QRect(x, y, s, s), QColor(0xdc, 0xdc, 0xdc));
    p.restore();
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// pet.dat is Key=value lines; only the game colours and the name are of interest here.
QList<QPair<QString, QString>> readPetDat(const QDir& dir) {
    QList<QPair<QString, QString>> kv;
    const std::optional<QByteArray> bytes =
        nb::readRegularFile(dir.filePath("pet.dat"), nb::kCharacterDataLimit);
    // Without a readable pet.dat the list is empty, and the header shows the folder's name and no
    // colours.
    if (!bytes) return kv;
    for (const QByteArray& raw : bytes->split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        // Splits at the first equals sign, so "A=b=c" gives key A and value "b=c". Lines without
        // one, or with nothing before it, are dropped. Repeated keys stay, in file order.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) kv.append({line.left(eq), line.mid(eq + 1)});
    }
    return kv;
}

}  // namespace

// error may be null and is written only when the result is false, which happens for a missing
// folder or a failed save. Bad pictures are shown on the sheet and counted, but the result stays
// true.
bool drawContactSheet(const QString& folder, const QString& petExt, const QString& otherExt,
                      const QString& outPng, QString* error, bool twins) {
    const QDir dir(folder);
    if (!dir.exists()) {
        if (error) *error = QStringLiteral("no such folder: %1").arg(folder);
        return false;
    }

    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(11);
    QFont rowFont = labelFont;
    rowFont.setPixelSize(16);
    rowFont.setBold(true);
    QFont titleFont = labelFont;
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    QFont headFont = labelFont;
    headFont.setPixelSize(22);
    headFont.setBold(true);
    // Measures in the font the file names are drawn with; both passes use it for the column
    // widths.
    const QFontMetrics lfm(labelFont);

    // Load everything first: the sheet's size depends on the pictures.
    const QList<Section> sections = layout();
    QList<QList<QList<Cell>>> cells;
    int width = 0;
    int height = 0;
    // The lowest header text has its baseline at 92, so moving the header lines down means raising
    // this too.
    const int headerH = 96;
    height += headerH;
    const int sectionTitleH = 28;
    int missingCount = 0;
    for (const Section& s : sections) {
        QList<QList<Cell>> srows;
        height += sectionTitleH;
        for (const Row& r : s.rows) {
            QList<Cell> row;
            int rw = kRowLabel, rh = 0;
            for (const QString& n : r.names) {
                Cell c = loadCell(dir, n, r.pet ? petExt : otherExt, twins);
                // In twin mode a wrong size counts as well, matching the condition that turns a
                // caption red below.
                missingCount += (c.missing || c.broken || c.wanted.isValid()) ? 1 : 0;
                // The wider of picture and file name decides the column: a 40 pixel picture under
                // a 52 pixel name takes 52 + 16 = 68.
                const int cw = std::max(c.w, lfm.horizontalAdvance(c.file)) + 2 * kPad;
                rw += cw;
                // The tallest cell sets the row's height: with only 60 pixel placeholders it is 60
                // + 16 + 30 = 106.
                rh = std::max(rh, c.h + 2 * kPad + kLabel);
                row.append(c);
            }
            width = std::max(width, rw + kPad);
            height += rh;
            srows.append(row);
        }
        cells.append(srows);
        height += kPad;
    }
    // The header is not measured, so this minimum is what gives it room when the rows are narrow.
    width = std::max(width, 760);

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Header: the name, where it came from and the games' colours from pet.dat.
    const auto kv = readPetDat(dir);
    QString petName = dir.dirName();
    // The last PetName line wins, and without one the folder's name stands.
    for (const auto& [k, v] : kv)
        if (k == QLatin1String("PetName")) petName = v;
    p.setPen(QColor(0x20, 0x20, 0x28));
    p.setFont(headFont);
    p.drawText(QPoint(kPad * 2, 30), petName);
    p.setFont(labelFont);
    p.setPen(QColor(0x60, 0x60, 0x68));
    QString sub = QDir::cleanPath(dir.absolutePath());
    if (missingCount)
        sub += twins ? QStringLiteral("   (%1 @2x pictures missing, unreadable or of the wrong size)")
                           .arg(missingCount)
                     : QStringLiteral("   (%1 missing or unreadable)").arg(missingCount);
    p.drawText(QPoint(kPad * 2 + QFontMetrics(headFont).horizontalAdvance(petName) + 16, 30), sub);
    int x = kPad * 2;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    for (const auto& [k, v] : kv) {
        if (!(k.endsWith(QLatin1String("BG")) || k.endsWith(QLatin1String("FG")))) continue;
        const int w = std::max(lfm.horizontalAdvance(k), 56) + 10;
        const QRect sw(x, 44, w - 10, 22);
        // A value must be exactly six hex digits without a leading #. Anything else gets a white
        // box with a red stroke through it.
        if (hex.match(v).hasMatch()) {
            p.fillRect(sw, QColor(QLatin1Char('#') + v));
        } else {
            p.fillRect(sw, Qt::white);
            p.setPen(Qt::red);
            p.drawLine(sw.topLeft(), sw.bottomRight());
        }
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.drawRect(sw.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x40, 0x40, 0x48));
        p.drawText(QPoint(x, 80), k);
        p.drawText(QPoint(x, 92), v);
        x += w;
    }

    // From here y must grow by the same amounts as height did in the first pass: title, rows and
    // the gap after each section. Otherwise the last rows would run off the image or leave a blank
    // strip.
    int y = headerH;
    for (int si = 0; si < sections.size(); ++si) {
        p.setPen(QColor(0x30, 0x50, 0x80));
        p.setFont(titleFont);
        p.drawText(QPoint(kPad * 2, y + 20), sections[si].title);
        p.setPen(QColor(0xd0, 0xd8, 0xe4));
        p.drawLine(QPoint(kPad * 2, y + sectionTitleH - 3), QPoint(width - kPad * 2, y + sectionTitleH - 3));
        y += sectionTitleH;
        for (int ri = 0; ri < sections[si].rows.size(); ++ri) {
            const QList<Cell>& row = cells[si][ri];
            int rh = 0;
            for (const Cell& c : row) rh = std::max(rh, c.h + 2 * kPad + kLabel);
            p.setFont(rowFont);
            p.setPen(QColor(0x80, 0x88, 0x98));
            // Leaves out the caption strip, so the letter is centred beside the pictures and not
            // the whole row.
            p.drawText(QRect(0, y, kRowLabel, rh - kLabel), Qt::AlignCenter, sections[si].rows[ri].label);
            int cx = kRowLabel;
            for (const Cell& c : row) {
                const int cw = std::max(c.w, lfm.horizontalAdvance(c.file)) + 2 * kPad;
                const int px = cx + (cw - c.w) / 2;
                // Pictures in a row share a bottom line, like the pet standing on the ground.
                const int py = y + kPad + (rh - kLabel - 2 * kPad - c.h);
                if (c.missing || c.broken) {
                    const QRect box(px, py, kMissing, kMissing);
                    p.fillRect(box, QColor(0xff, 0xe4, 0xe4));
                    p.setPen(QPen(QColor(0xd0, 0x10, 0x10), 2));
                    p.drawRect(box.adjusted(1, 1, -1, -1));
                    p.setFont(labelFont);
                    p.drawText(box, Qt::AlignCenter,
                               c.missing ? QStringLiteral("missing") : QStringLiteral("unreadable"));
                } else {
                    // The area is taller than the picture when there is an enlarged copy, so the
                    // picture is pushed down to the shared bottom line: 20 high in an area of 60
                    // starts 40 lower.
                    const QRect pic(px, py + (c.h - c.img.height()), c.img.width(), c.img.height());
                    checker(p, pic);
                    p.drawImage(pic.topLeft(), c.img);
                    // The area is wider than the picture only when loadCell added room for the
                    // enlarged copy.
                    if (c.w > c.img.width()) {
                        const QRect zoom(px + c.img.width() + kPad, py + c.h - c.img.height() * kZoom,
                                         c.img.width() * kZoom, c.img.height() * kZoom);
                        checker(p, zoom);
                        p.save();
                        // Without smoothing each pixel stays a sharp 3 by 3 block, and save and
                        // restore keep the setting to this one draw.
                        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
                        p.drawImage(zoom, c.img);
                        p.restore();
                    }
                }
                p.setFont(labelFont);
                const bool bad = c.missing || c.broken || c.wanted.isValid();
                p.setPen(bad ? QColor(0xd0, 0x10, 0x10) : QColor(0x30, 0x30, 0x38));
                const int ly = y + rh - kLabel + 12;
                p.drawText(QRect(cx, ly - 11, cw, 14), Qt::AlignHCenter | Qt::AlignTop, c.file);
                // A placeholder has no picture size to print.
                if (!(c.missing || c.broken)) {
                    p.setPen(bad ? QColor(0xd0, 0x10, 0x10) : QColor(0x90, 0x90, 0x98));
                    QString size = QStringLiteral("%1×%2").arg(c.img.width()).arg(c.img.height());
                    if (c.wanted.isValid())
                        size += QStringLiteral(", not %1×%2").arg(c.wanted.width()).arg(c.wanted.height());
                    p.drawText(QRect(cx, ly + 2, cw, 14), Qt::AlignHCenter | Qt::AlignTop, size);
                }
                cx += cw;
            }
            y += rh;
        }
        y += kPad;
    }
    // Painting has to be finished before the image is saved.
    p.end();

    // The format is fixed, so outPng is written as PNG whatever its extension.
    if (!sheet.save(outPng, "PNG")) {
        if (error) *error = QStringLiteral("cannot write %1").arg(outPng);
        return false;
    }
    return true;
}
