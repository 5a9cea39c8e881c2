#pragma once
// A picture with identity: copies share one loaded image, and two pictures are equal only
// when they are the very same loaded image (or both empty). Pixels are never compared.
#include <QImage>
#include <QPixmap>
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
    const QPixmap& pixmap() const;
    int widthPx() const { return d_ ? d_->width() : 0; }
    int heightPx() const { return d_ ? d_->height() : 0; }

    friend bool operator==(const Picture& a, const Picture& b) { return a.d_ == b.d_; }

private:
    std::shared_ptr<const QPixmap> d_;
};

}  // namespace nb
