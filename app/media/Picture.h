// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture with identity: copies share one loaded image, and two pictures are equal only
// when they are the very same loaded image (or both empty). Pixels are never compared.
//
// A picture has a size in logical pixels, which is all that layout ever sees. Its pixels may be
// finer: a file read at twice the resolution, or artwork drawn from its source at whatever pixel
// ratio the screen it is painted on asks for. Either way it stays one picture.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace nb {

// What a whole character's pictures may cost: the bytes of every file read and of every picture
// decoded count against it. Real characters use a small fraction; a folder of huge pictures is
// refused long before it fills the memory or stalls the program.
class PictureBudget {
public:
    static constexpr qint64 kCharacter = qint64(160) << 20;
    explicit PictureBudget(qint64 bytes = kCharacter) : left_(bytes) {}
    // Takes n bytes if they are left.
    bool take(qint64 n) {
        if (n < 0 || n > left_) return false;
        left_ -= n;
        return true;
    }
    qint64 left() const { return left_; }

private:
    qint64 left_;
};

class Picture {
public:
    Picture() = default;
    explicit Picture(const QPixmap& pixmap);

    // The image's device pixel ratio gives the picture's size: an image of 80 x 60 pixels at
    // ratio 2 is a 40 x 30 picture that a sharp screen shows with all its pixels. A picture it
    // resembles, `like` (another frame of the same creature), lets it keep its pixels in less
    // memory; it shows exactly the same either way.
    static Picture fromImage(const QImage& image, const Picture& like = Picture());
    // Artwork drawn by the program: `pixelsAt` gives the whole picture at a pixel size, and is
    // asked once for each pixel size a screen needs, when the picture is first painted there.
    static Picture drawn(QSize size, std::function<QImage(QSize pixels)> pixelsAt);

    // Reads a picture file; anything that is not a complete, readable image of at most kMaxSide
    // pixels a side, in a regular file of at most kMaxFileBytes, gives an empty picture and false.
    // With a budget, the picture must also fit what is left of it.
    static bool load(const QString& path, Picture* out, QString* error = nullptr,
                     PictureBudget* budget = nullptr);
    // The same checks and decoding without making a picture (needs no display).
    static bool readImage(const QString& path, QImage* out, QString* error = nullptr,
                          PictureBudget* budget = nullptr);
    // The same from a file's bytes.
    static bool decodeImage(const QByteArray& bytes, QImage* out, QString* error = nullptr,
                            PictureBudget* budget = nullptr);
    // The same checks and the same charge against a budget, short of decoding the pixels: the
    // size the file's header gives. A file that passes may still fail to decode.
    static bool readSize(const QString& path, QSize* out, QString* error = nullptr,
                         PictureBudget* budget = nullptr);
    static constexpr int kMaxSide = 4096;
    // The reason given when a picture does not fit what is left of its budget.
    static inline const QString kOverBudget = QStringLiteral("over the character's budget");
    static constexpr qint64 kMaxFileBytes = qint64(64) << 20;

    bool isNull() const { return !d_; }
    // The whole picture at one pixel per logical pixel (the icon, for instance); drawing goes
    // through draw().
    QPixmap pixmap() const;
    int widthPx() const { return d_ ? d_->size.width() : 0; }
    int heightPx() const { return d_ ? d_->size.height() : 0; }
    // The part of the picture that can show anything, in logical pixels; outside it every pixel
    // is transparent.
    QRect visibleRect() const;
    // Draws the picture into a rectangle of the given size at its top left (scaled to fill it),
    // with as many pixels as the painter's device has for it.
    void draw(QPainter& painter, const QRect& target) const;
    // Large drawn artwork forgets the pixels it was drawn at, to draw them again when it is next
    // painted; for a picture that is no longer on show. Anything else keeps its pixels.
    void forgetDrawnPixels() const;

    // Drawing a picture read from a file lays it out in a buffer that stays from one drawing to
    // the next, and a large picture's runs are expanded once and kept expanded while it is drawn
    // again and again: the six pictures drawn last keep theirs, enough for a move of five frames
    // (played forward and back) and the standing picture they are kept like. So a move expands
    // each of its frames once, and a sleeping pet's row stays expanded all night; a move of ten
    // frames shows each of them once anyway. None of it is let go of with time: a pet draws its
    // frames all day, and letting go between moves cost more in wake-ups and page faults than it
    // saved. A loading, which replaces the pictures, lets go of it all at its start.
    static constexpr int kExpandedPictures = 6;
    static void releaseDrawingBuffers();
    static bool holdsDrawingBuffers();

    friend bool operator==(const Picture& a, const Picture& b) { return a.d_ == b.d_; }

private:
    // Reads the pixels into `out`, or with no `out` stops before them and gives only the size.
    static bool decode(const QByteArray& bytes, QImage* out, QSize* sizeOut, QString* error,
                       PictureBudget* budget);
    // A picture read from a file keeps, row by row, only the run from its first to its last
    // pixel that is not fully transparent: a character's frames share a large canvas around a
    // smaller, rounded creature, and a day-long program should not hold the empty rest. A
    // picture made from a pixmap keeps that pixmap; drawn artwork keeps what it was drawn at.
    struct Row {
        quint16 start = 0;   // first kept pixel, from the picture's left
        quint16 length = 0;  // kept pixels, which follow the previous row's in pixels
    };
    struct Data {
        QSize size;     // logical pixels
        QPixmap whole;  // made from a pixmap, at the pixmap's own pixel ratio
        // Read from a file: the kept runs, in the image's own pixels.
        std::vector<Row> rows;     // from the first to the last row with a kept pixel
        std::vector<QRgb> pixels;  // premultiplied, the kept runs one after another
        // A large picture keeps its runs compressed instead, and is expanded when drawn; against
        // the runs of the picture it resembles, when it was made like one.
        std::vector<unsigned char> packed;
        size_t packedPixels = 0;
        std::shared_ptr<const Data> like;
        quint64 serial = 0;                     // tells pictures apart in the drawing buffers
        QRect held;                             // the rectangle around every kept pixel
        qreal ratio = 1;                        // the image's pixels per logical pixel
        std::function<QImage(QSize)> pixelsAt;  // drawn artwork only
        mutable std::vector<QPixmap> rendered;  // drawn artwork, one per pixel size
        const QPixmap& renderedAt(QSize pixels) const;
    };
    // Lays the kept runs out, transparent around them, in a buffer reused from one drawing to
    // the next, and gives the rectangle of the picture that it holds.
    static const QImage& unpack(const Data& d, QRect* held);
    // Gives the picture its serial number, and compresses its runs if they are large, against
    // the runs of `like` if it has some of its own.
    static void pack(Data& d, const std::shared_ptr<const Data>& like);
    // The picture's runs one after another: its own, or if they are compressed, expanded and kept
    // among the recently drawn pictures' (valid until kExpandedPictures others have been asked
    // for); null if they would not expand.
    static const QRgb* runs(const Data& d);
    // The size of the picture's runs once expanded.
    static size_t runBytes(const Data& d);
    std::shared_ptr<const Data> d_;
};

}  // namespace nb
