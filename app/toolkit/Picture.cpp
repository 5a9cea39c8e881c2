#include "Picture.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace nb {

Picture::Picture(const QPixmap& pixmap) : d_(std::make_shared<const Data>(Data{pixmap, {}, pixmap.size()})) {}

namespace {
// The smallest rectangle outside which every pixel is fully transparent.
QRect opaqueBounds(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.rect();
    const QImage argb = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    int top = argb.height(), bottom = -1, left = argb.width(), right = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0) return QRect(0, 0, 1, 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

Picture::Picture(const QImage& image) {
    const QRect inner = opaqueBounds(image);
    d_ = std::make_shared<const Data>(
        Data{QPixmap::fromImage(inner == image.rect() ? image : image.copy(inner)), inner.topLeft(), image.size()});
}

QPixmap Picture::pixmap() const {
    if (!d_) return QPixmap();
    if (d_->offset.isNull() && d_->inner.size() == d_->size) return d_->inner;
    QPixmap whole(d_->size);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.drawPixmap(d_->offset, d_->inner);
    return whole;
}

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (!d_) return;
    if (target.size() == d_->size) {
        painter.drawPixmap(target.topLeft() + d_->offset, d_->inner);
        return;
    }
    const double sx = double(target.width()) / d_->size.width();
    const double sy = double(target.height()) / d_->size.height();
    const QRectF to(target.left() + d_->offset.x() * sx, target.top() + d_->offset.y() * sy,
                    d_->inner.width() * sx, d_->inner.height() * sy);
    painter.drawPixmap(to, d_->inner, QRectF(d_->inner.rect()));
}

bool Picture::load(const QString& path, Picture* out, QString* error) {
    QImage image;
    if (!readImage(path, &image, error)) return false;
    *out = Picture(image);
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
