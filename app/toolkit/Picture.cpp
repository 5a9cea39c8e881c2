#include "Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace nb {

Picture::Picture(const QPixmap& pixmap) {
    auto d = std::make_shared<Data>();
    d->size = pixmap.deviceIndependentSize().toSize();
    d->whole = pixmap;
    d_ = std::move(d);
}

Picture Picture::fromImage(const QImage& image) {
    if (image.isNull()) return Picture();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto d = std::make_shared<Data>();
    d->size = image.deviceIndependentSize().toSize();
    d->ratio = image.devicePixelRatio();
    const bool alpha = image.hasAlphaChannel();
    int top = -1, bottom = -1, left = argb.width(), right = 0;
    std::vector<std::pair<int, int>> runs(static_cast<size_t>(argb.height()), {0, 0});
    size_t kept = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int first = 0, last = argb.width() - 1;
        if (alpha) {
            while (first <= last && qAlpha(row[first]) == 0) ++first;
            while (last >= first && qAlpha(row[last]) == 0) --last;
        }
        if (first > last) continue;
        runs[static_cast<size_t>(y)] = {first, last + 1 - first};
        kept += static_cast<size_t>(last + 1 - first);
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last + 1);
    }
    if (top >= 0) {
        d->held = QRect(left, top, right - left, bottom + 1 - top);
        d->rows.reserve(static_cast<size_t>(d->held.height()));
        d->pixels.reserve(kept);
        for (int y = top; y <= bottom; ++y) {
            const auto [first, length] = runs[static_cast<size_t>(y)];
            const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            d->rows.push_back(Row{static_cast<quint16>(first), static_cast<quint16>(length)});
            d->pixels.insert(d->pixels.end(), row + first, row + first + length);
        }
    }
    Picture p;
    p.d_ = std::move(d);
    return p;
}

Picture Picture::drawn(QSize size, std::function<QImage(QSize pixels)> pixelsAt) {
    Picture p;
    auto d = std::make_shared<Data>();
    d->size = size;
    d->pixelsAt = std::move(pixelsAt);
    p.d_ = std::move(d);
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

const QImage& Picture::unpack(const Data& d, QRect* held) {
    // One buffer for every picture: drawing a frame allocates nothing once it has grown to
    // the largest picture shown.
    static QImage buffer;
    const QSize need = d.held.size();
    if (buffer.width() < need.width() || buffer.height() < need.height())
        buffer = QImage(std::max(buffer.width(), need.width()), std::max(buffer.height(), need.height()),
                        QImage::Format_ARGB32_Premultiplied);
    uchar* bits = buffer.bits();
    const QRgb* from = d.pixels.data();
    for (int i = 0; i < need.height(); ++i) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + i * buffer.bytesPerLine());
        const Row& r = d.rows[static_cast<size_t>(i)];
        if (r.length == 0) {
            std::fill(line, line + need.width(), 0u);
            continue;
        }
        const int lead = r.start - d.held.left();
        std::fill(line, line + lead, 0u);
        std::copy(from, from + r.length, line + lead);
        std::fill(line + lead + r.length, line + need.width(), 0u);
        from += r.length;
    }
    *held = d.held;
    return buffer;
}

QRect Picture::visibleRect() const {
    if (!d_) return QRect();
    if (!d_->whole.isNull() || d_->pixelsAt) return QRect(QPoint(0, 0), d_->size);
    const QRectF held(d_->held);
    return QRectF(held.topLeft() / d_->ratio, held.size() / d_->ratio).toAlignedRect();
}

QPixmap Picture::pixmap() const {
    if (!d_) return QPixmap();
    if (d_->pixelsAt) return d_->renderedAt(d_->size);
    if (!d_->whole.isNull() && d_->whole.devicePixelRatio() == 1.0) return d_->whole;
    if (d_->whole.isNull() && d_->ratio == 1.0) {
        QImage whole(d_->size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        const QRgb* from = d_->pixels.data();
        for (size_t i = 0; i < d_->rows.size(); ++i) {
            const Row& r = d_->rows[i];
            QRgb* line = reinterpret_cast<QRgb*>(whole.scanLine(d_->held.top() + static_cast<int>(i)));
            std::copy(from, from + r.length, line + r.start);
            from += r.length;
        }
        return QPixmap::fromImage(std::move(whole));
    }
    // Finer pixels are brought down to one per logical pixel.
    QPixmap whole(d_->size);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, whole.rect());
    return whole;
}

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (!d_ || target.isEmpty()) return;
    const QSize size = d_->size;
    if (d_->pixelsAt) {
        // Drawn artwork gets exactly the device pixels it covers, so it is as sharp as text.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QSize pixels(std::max(1, int(std::lround(target.width() * ratio))),
                           std::max(1, int(std::lround(target.height() * ratio))));
        const QPixmap& r = d_->renderedAt(pixels);
        painter.drawPixmap(QRectF(target), r, QRectF(r.rect()));
        return;
    }
    if (!d_->whole.isNull()) {
        if (target.size() == size && d_->whole.devicePixelRatio() == 1.0)
            painter.drawPixmap(target.topLeft(), d_->whole);
        else
            painter.drawPixmap(QRectF(target), d_->whole, QRectF(d_->whole.rect()));
        return;
    }
    if (d_->held.isEmpty()) return;
    QRect held;
    const QImage& buffer = unpack(*d_, &held);
    if (target.size() == size && d_->ratio == 1.0) {
        painter.drawImage(target.topLeft() + held.topLeft(), buffer, QRect(QPoint(0, 0), held.size()));
        return;
    }
    // Scaled, or finer than a logical pixel, the picture must end at its own edges, not at the
    // buffer's; the kept rectangle is in the image's pixels.
    const QImage view(buffer.constBits(), held.width(), held.height(), buffer.bytesPerLine(),
                      buffer.format());
    const double sx = double(target.width()) / size.width() / d_->ratio;
    const double sy = double(target.height()) / size.height() / d_->ratio;
    const QRectF to(target.left() + held.left() * sx, target.top() + held.top() * sy, held.width() * sx,
                    held.height() * sy);
    painter.drawImage(to, view, QRectF(view.rect()));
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
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return fail(QStringLiteral("not an image"));
    if (size.width() > kMaxSide || size.height() > kMaxSide) return fail(QStringLiteral("image too large"));
    reader.setAllocationLimit(kMaxSide * kMaxSide * 8 / (1024 * 1024) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return fail(reader.errorString());
    if (image.width() > kMaxSide || image.height() > kMaxSide) return fail(QStringLiteral("image too large"));
    *out = std::move(image);
    return true;
}

}  // namespace nb
