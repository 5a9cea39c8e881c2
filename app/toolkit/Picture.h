#pragma once
// A picture with identity: copies share one loaded image, and two pictures are equal only
// when they are the very same loaded image (or both empty). Pixels are never compared.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

namespace nb {

class Picture {
public:
    Picture() = default;
    explicit Picture(const QPixmap& pixmap);

    // Reads a picture file; anything that is not a readable image of at most kMaxSide pixels a
    // side gives an empty picture and false.
    static bool load(const QString& path, Picture* out, QString* error = nullptr);
    // The same checks and decoding without making a picture (needs no display).
    static bool readImage(const QString& path, QImage* out, QString* error = nullptr);
    static constexpr int kMaxSide = 4096;

    bool isNull() const { return !d_; }
    // The whole picture (the icon, for instance); drawing goes through draw().
    QPixmap pixmap() const;
    int widthPx() const { return d_ ? d_->size.width() : 0; }
    int heightPx() const { return d_ ? d_->size.height() : 0; }
    // The part of the picture that can show anything; outside it every pixel is transparent.
    QRect visibleRect() const;
    // Draws the picture into a rectangle of the given size at its top left (scaled to fill it).
    void draw(QPainter& painter, const QRect& target) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.d_ == b.d_; }

private:
    // A picture read from a file keeps, row by row, only the run from its first to its last
    // pixel that is not fully transparent: a character's frames share a large canvas around a
    // smaller, rounded creature, and a day-long program should not hold the empty rest. A
    // picture made from a pixmap (the built-in faces) keeps that pixmap.
    struct Row {
        quint16 start = 0;   // first kept pixel, from the picture's left
        quint16 length = 0;  // kept pixels, which follow the previous row's in pixels
    };
    struct Data {
        QPixmap whole;
        QSize size;
        std::vector<Row> rows;     // from the first to the last row with a kept pixel
        std::vector<QRgb> pixels;  // premultiplied, the kept runs one after another
        QRect held;                // the rectangle around every kept pixel
    };
    explicit Picture(const QImage& image);
    // Lays the kept runs out, transparent around them, in a buffer reused from one drawing to
    // the next, and gives the rectangle of the picture that it holds.
    static const QImage& unpack(const Data& d, QRect* held);
    std::shared_ptr<const Data> d_;
};

}  // namespace nb
