#include "Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

#include "FileRead.h"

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
// Readers of some formats fill a file's missing end with grey and call it a picture; a file
// cut short is refused here instead, as a short PNG is by its own reader.
bool complete(const QByteArray& format, const QByteArray& bytes, const QSize& size) {
    if (format == "jpeg") {
        // The end-of-image marker must follow the last scan: no scan data holds either marker.
        const qsizetype end = bytes.lastIndexOf("\xFF\xD9"), scan = bytes.lastIndexOf("\xFF\xDA");
        return end >= 0 && end > scan;
    }
    if (format == "bmp") {
        if (bytes.size() < 30) return false;
        const uchar* b = reinterpret_cast<const uchar*>(bytes.constData());
        const qint64 pixels = qFromLittleEndian<quint32>(b + 10);
        const quint32 header = qFromLittleEndian<quint32>(b + 14);
        if (header == 12) {  // the old OS/2 header, never compressed
            const qint64 bits = std::min<quint16>(qFromLittleEndian<quint16>(b + 24), 64);
            return bytes.size() >= pixels + (size.width() * bits + 31) / 32 * 4 * size.height();
        }
        if (bytes.size() < 38) return false;
        const qint64 bits = std::min<quint16>(qFromLittleEndian<quint16>(b + 28), 64);
        const quint32 compression = qFromLittleEndian<quint32>(b + 30);
        const qint64 stored = qFromLittleEndian<quint32>(b + 34);
        // Uncompressed rows have a known length; compressed data says its own.
        const bool plain = compression == 0 || compression == 3 || compression == 6;
        const qint64 need = plain ? (size.width() * bits + 31) / 32 * 4 * size.height() : stored;
        return bytes.size() >= pixels + need;
    }
    return true;
}

// A PNG as the reader may safely see it: every chunk must lie within the file (a chunk that
// claims more made the PNG library allocate and clear that much, however short the file), and
// text and colour-profile chunks, which are compressed and of no use here, are left out so that
// none can inflate without bound. Empty when the file is cut short or malformed.
QByteArray safePng(const QByteArray& bytes) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    QByteArray out = signature;
    const uchar* b = reinterpret_cast<const uchar*>(bytes.constData());
    qint64 at = signature.size();
    while (at + 12 <= bytes.size()) {
        const qint64 length = qFromBigEndian<quint32>(b + at);
        if (length > bytes.size() - at - 12) return {};
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type != "tEXt" && type != "zTXt" && type != "iTXt" && type != "iCCP")
            out += bytes.mid(at, length + 12);
        at += length + 12;
        if (type == "IEND") return out;
    }
    return {};
}

}  // namespace

Picture::Picture(const QImage& image) {
    const QRect inner = opaqueBounds(image);
    d_ = std::make_shared<const Data>(
        Data{QPixmap::fromImage(inner == image.rect() ? image : image.copy(inner)), inner.topLeft(),
             image.size()});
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

bool Picture::load(const QString& path, Picture* out, QString* error, PictureBudget* budget) {
    QImage image;
    if (!readImage(path, &image, error, budget)) return false;
    *out = Picture(image);
    return true;
}

bool Picture::readImage(const QString& path, QImage* out, QString* error, PictureBudget* budget) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes, error);
    return bytes && decodeImage(*bytes, out, error, budget);
}

bool Picture::decodeImage(const QByteArray& bytes, QImage* out, QString* error, PictureBudget* budget) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (budget && !budget->take(bytes.size())) return fail(kOverBudget);
    const bool png = bytes.startsWith("\x89PNG\r\n\x1a\n");
    const QByteArray data = png ? safePng(bytes) : bytes;
    if (data.isEmpty()) return fail(QStringLiteral("not an image"));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // The header's size is checked before any pixel is decoded, so a hostile file cannot make
    // us allocate a huge image.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return fail(QStringLiteral("not an image"));
    if (size.width() > kMaxSide || size.height() > kMaxSide) return fail(QStringLiteral("image too large"));
    // Deep pictures (16 bits a channel) decode to twice the usual size.
    const QImage::Format format = reader.imageFormat();
    const int depth = format == QImage::Format_Invalid ? 64 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 decoded = qint64(size.width()) * size.height() * std::max(4, (depth + 7) / 8);
    if (budget && !budget->take(decoded)) return fail(kOverBudget);
    if (!complete(reader.format(), data, size)) return fail(QStringLiteral("truncated"));
    reader.setAllocationLimit(int(qint64(kMaxSide) * kMaxSide * 8 / (1024 * 1024) + 1));
    QImage image;
    if (!reader.read(&image) || image.isNull()) return fail(reader.errorString());
    if (image.width() > kMaxSide || image.height() > kMaxSide) return fail(QStringLiteral("image too large"));
    if (image.depth() > 32) image.convertTo(QImage::Format_ARGB32);
    *out = std::move(image);
    return true;
}

}  // namespace nb
