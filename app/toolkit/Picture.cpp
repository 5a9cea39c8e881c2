#include "Picture.h"

#include <QFile>
#include <QImageReader>

namespace nb {

Picture::Picture(const QPixmap& pixmap) : d_(std::make_shared<const QPixmap>(pixmap)) {}

const QPixmap& Picture::pixmap() const {
    static const QPixmap empty;
    return d_ ? *d_ : empty;
}

bool Picture::load(const QString& path, Picture* out, QString* error) {
    QImage image;
    if (!readImage(path, &image, error)) return false;
    *out = Picture(QPixmap::fromImage(std::move(image)));
    return true;
}

bool Picture::readImage(const QString& path, QImage* out, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot open"));
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    // The header's size is checked before any pixel is decoded, so a hostile file cannot make
    // us allocate a huge image.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return fail(QStringLiteral("not an image"));
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        return fail(QStringLiteral("image too large"));
    reader.setAllocationLimit(kMaxSide * kMaxSide * 8 / (1024 * 1024) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return fail(reader.errorString());
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        return fail(QStringLiteral("image too large"));
    *out = std::move(image);
    return true;
}

}  // namespace nb
