#pragma once
// A picture with identity: copies share one loaded image, and two pictures are equal only
// when they are the very same loaded image (or both empty). Pixels are never compared.
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QString>
#include <memory>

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
    static constexpr int kMaxSide = 4096;
    // The reason given when a picture does not fit what is left of its budget.
    static inline const QString kOverBudget = QStringLiteral("over the character's budget");
    static constexpr qint64 kMaxFileBytes = qint64(64) << 20;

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
