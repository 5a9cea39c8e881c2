#pragma once
// A picture with identity: copies share one loaded image, and two pictures are equal only
// when they are the very same loaded image (or both empty). Pixels are never compared.
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QString>
#include <memory>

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
    // Draws the picture into a rectangle of the given size at its top left (scaled to fill it).
    void draw(QPainter& painter, const QRect& target) const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.d_ == b.d_; }

private:
    // Only the part inside the transparent margin is kept: a character's frames share a large
    // canvas around a smaller creature, and a day-long program should not hold the empty rest.
    struct Data {
        QPixmap inner;
        QPoint offset;
        QSize size;
    };
    explicit Picture(const QImage& image);
    std::shared_ptr<const Data> d_;
};

}  // namespace nb
