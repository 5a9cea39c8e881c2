#include "Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace nb {

Picture::Picture(const QPixmap& pixmap)
    : d_(std::make_shared<const Data>(Data{pixmap.deviceIndependentSize().toSize(), pixmap, {}, {}, {}})) {}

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

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull()) return Picture();
    const qreal ratio = image.devicePixelRatio();
    const QRect inner = opaqueBounds(image);
    QPixmap pixels = QPixmap::fromImage(inner == image.rect() ? image : image.copy(inner));
    pixels.setDevicePixelRatio(ratio);
    Picture p;
    p.d_ = std::make_shared<const Data>(
        Data{image.deviceIndependentSize().toSize(), pixels, QPointF(inner.topLeft()) / ratio, {}, {}});
    return p;
}

Picture Picture::drawn(QSize size, std::function<QImage(QSize pixels)> pixelsAt) {
    Picture p;
    p.d_ = std::make_shared<const Data>(Data{size, {}, {}, std::move(pixelsAt), {}});
    return p;
}

const QPixmap& Picture::Data::renderedAt(QSize pixels) const {
    for (const QPixmap& r : rendered)
        if (r.size() == pixels) return r;
    // A picture is painted at one or two sizes in a whole run (one per screen ratio); the bound
    // only keeps an odd caller from piling up copies.
    if (rendered.size() >= 4) rendered.erase(rendered.begin());
    QPixmap made = QPixmap::fromImage(pixelsAt(pixels));
    if (made.size() != pixels) {
        // A source that failed still paints its box, transparent, rather than nothing at all.
        made = QPixmap(pixels);
        made.fill(Qt::transparent);
    }
    rendered.push_back(made);
    return rendered.back();
}

QPixmap Picture::pixmap() const {
    if (!d_) return QPixmap();
    if (d_->pixelsAt) return d_->renderedAt(d_->size);
    if (d_->offset.isNull() && d_->inner.size() == d_->size) return d_->inner;
    QPixmap whole(d_->size);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(d_->offset, d_->inner.deviceIndependentSize()), d_->inner,
                       QRectF(d_->inner.rect()));
    return whole;
}

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (!d_ || target.isEmpty()) return;
    if (d_->pixelsAt) {
        // Drawn artwork gets exactly the device pixels it covers, so it is as sharp as text.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QSize pixels(std::max(1, int(std::lround(target.width() * ratio))),
                           std::max(1, int(std::lround(target.height() * ratio))));
        const QPixmap& r = d_->renderedAt(pixels);
        painter.drawPixmap(QRectF(target), r, QRectF(r.rect()));
        return;
    }
    if (target.size() == d_->size && d_->inner.devicePixelRatio() == 1.0 &&
        d_->offset == d_->offset.toPoint()) {
        painter.drawPixmap(target.topLeft() + d_->offset.toPoint(), d_->inner);
        return;
    }
    const double sx = double(target.width()) / d_->size.width();
    const double sy = double(target.height()) / d_->size.height();
    const QSizeF inner = d_->inner.deviceIndependentSize();
    const QRectF to(target.left() + d_->offset.x() * sx, target.top() + d_->offset.y() * sy,
                    inner.width() * sx, inner.height() * sy);
    painter.drawPixmap(to, d_->inner, QRectF(d_->inner.rect()));
}

bool Picture::load(const QString& path, Picture* out, QString* error) {
    QImage image;
    if (!readImage(path, &image, error)) return false;
    *out = fromImage(image);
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
