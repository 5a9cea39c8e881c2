// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <zstd.h>

#include <QBuffer>
#include <QImageReader>
#include <QPaintDevice>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <utility>

#include "app/system/FileRead.h"
#include "app/system/Memory.h"

namespace nb {

Picture::Picture(const QPixmap& pixmap) {
    auto d = std::make_shared<Data>();
    d->size = pixmap.deviceIndependentSize().toSize();
    d->whole = pixmap;
    d_ = std::move(d);
}

namespace {

// Runs smaller than this stay as they are: a small picture is cheap to keep, and a game draws
// its small sprites many times a frame.
constexpr size_t kPackFrom = 4096;
std::atomic<quint64> nextSerial{1};

using Decompressor = std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)>;

// Everything drawing keeps from one drawing to the next. Pictures are drawn on the event thread
// only.
struct DrawingBuffers {
    // The buffer every picture is laid out in, and which picture it holds: drawing a frame
    // allocates nothing once it has grown to the largest picture shown.
    QImage image;
    quint64 holds = 0;
    // The expanded runs of the pictures drawn last, the most recent at the back.
    struct Expanded {
        quint64 serial = 0;
        std::vector<QRgb> runs;
    };
    std::deque<Expanded> expanded;
    // Made at the first picture expanded: about 100 KiB, which making one for each picture would
    // cost again in allocation each time.
    Decompressor decompressor{nullptr, ZSTD_freeDCtx};
};
DrawingBuffers drawing;

// Expands compressed runs into `to`, which has room for all of them, against `prefix` (the runs
// of the picture they were compressed against) if there is one; false if they would not expand.
bool expand(const std::vector<unsigned char>& packed, size_t bytes, const QRgb* prefix, size_t prefixBytes,
            QRgb* to) {
    if (!drawing.decompressor) drawing.decompressor.reset(ZSTD_createDCtx());
    ZSTD_DCtx* d = drawing.decompressor.get();
    if (!d) return false;
    if (prefix && ZSTD_isError(ZSTD_DCtx_refPrefix(d, prefix, prefixBytes))) return false;
    if (ZSTD_decompressDCtx(d, to, bytes, packed.data(), packed.size()) == bytes) return true;
    ZSTD_DCtx_reset(d, ZSTD_reset_session_and_parameters);
    return false;
}

}  // namespace

void Picture::releaseDrawingBuffers() {
    if (!holdsDrawingBuffers()) return;
    drawing = DrawingBuffers();
    // Much of it is smaller than the allocator would give pages of its own.
    releaseFreedHeap();
}

bool Picture::holdsDrawingBuffers() {
    return !drawing.image.isNull() || !drawing.expanded.empty() || drawing.decompressor;
}

// A character's frames are drawn a few times a second at most, while they are held all day, so
// their runs are kept compressed: a little over a third of their size, and a few hundredths of a
// millisecond to expand a frame. Higher levels save a few per cent more and take twice as long
// to compress a character.
constexpr int kPackLevel = 4;

void Picture::pack(Data& d, const std::shared_ptr<const Data>& like) {
    d.serial = nextSerial++;
    const size_t bytes = d.pixels.size() * sizeof(QRgb);
    if (bytes < kPackFrom) return;
    const std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> compressor(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!compressor ||
        ZSTD_isError(ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_compressionLevel, kPackLevel)))
        return;
    // Another frame of the same creature shares most of its colours and shapes: compressed
    // against its runs, a frame takes about a seventh less.
    const QRgb* prefix = nullptr;
    if (like && !like->like && !like->rows.empty()) {
        prefix = runs(*like);
        if (prefix && ZSTD_isError(ZSTD_CCtx_refPrefix(compressor.get(), prefix, runBytes(*like))))
            prefix = nullptr;
    }
    std::vector<unsigned char> packed(ZSTD_compressBound(bytes));
    const size_t size =
        ZSTD_compress2(compressor.get(), packed.data(), packed.size(), d.pixels.data(), bytes);
    if (ZSTD_isError(size) || size > bytes / 4 * 3) return;
    packed.resize(size);
    packed.shrink_to_fit();
    d.packed = std::move(packed);
    d.packedPixels = d.pixels.size();
    d.pixels = std::vector<QRgb>();
    if (prefix) d.like = like;
}

size_t Picture::runBytes(const Data& d) {
    return (d.packed.empty() ? d.pixels.size() : d.packedPixels) * sizeof(QRgb);
}

const QRgb* Picture::runs(const Data& d) {
    if (d.packed.empty()) return d.pixels.data();
    std::deque<DrawingBuffers::Expanded>& kept = drawing.expanded;
    for (auto e = kept.begin(); e != kept.end(); ++e) {
        if (e->serial != d.serial) continue;
        if (e + 1 != kept.end()) {
            DrawingBuffers::Expanded found = std::move(*e);
            kept.erase(e);
            kept.push_back(std::move(found));
        }
        return kept.back().runs.data();
    }
    // The runs it was compressed against first: a move's frames all share them.
    const QRgb* prefix = nullptr;
    if (d.like) {
        prefix = runs(*d.like);
        if (!prefix) return nullptr;
    }
    // The picture drawn longest ago makes room, its storage reused.
    DrawingBuffers::Expanded made;
    if (kept.size() >= kExpandedPictures) {
        made = std::move(kept.front());
        kept.pop_front();
    }
    made.serial = 0;
    made.runs.resize(d.packedPixels);
    if (!expand(d.packed, d.packedPixels * sizeof(QRgb), prefix, d.like ? runBytes(*d.like) : 0,
                made.runs.data()))
        return nullptr;
    made.serial = d.serial;
    kept.push_back(std::move(made));
    return kept.back().runs.data();
}

Picture Picture::fromImage(const QImage& image, const Picture& like) {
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
        pack(*d, like.d_);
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
    QImage& buffer = drawing.image;
    quint64& holds = drawing.holds;
    *held = d.held;
    if (holds == d.serial) return buffer;
    const QSize need = d.held.size();
    if (buffer.width() < need.width() || buffer.height() < need.height())
        buffer = QImage(std::max(buffer.width(), need.width()), std::max(buffer.height(), need.height()),
                        QImage::Format_ARGB32_Premultiplied);
    uchar* bits = buffer.bits();
    const qsizetype line = buffer.bytesPerLine();
    const QRgb* from = runs(d);
    if (!from) {
        // It was compressed here; should it ever fail to expand, it shows transparent, not
        // garbage.
        for (int i = 0; i < need.height(); ++i) std::memset(bits + i * line, 0, size_t(need.width()) * 4);
        holds = 0;
        return buffer;
    }
    holds = d.serial;
    for (int i = 0; i < need.height(); ++i) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + i * line);
        const Row& r = d.rows[static_cast<size_t>(i)];
        const int lead = r.length == 0 ? 0 : r.start - d.held.left();
        std::fill(row, row + lead, 0u);
        std::copy(from, from + r.length, row + lead);
        std::fill(row + lead + r.length, row + need.width(), 0u);
        from += r.length;
    }
    return buffer;
}

QRect Picture::visibleRect() const {
    if (!d_) return QRect();
    if (!d_->whole.isNull() || d_->pixelsAt) return QRect(QPoint(0, 0), d_->size);
    const QRectF held(d_->held);
    return QRectF(held.topLeft() / d_->ratio, held.size() / d_->ratio).toAlignedRect();
}

namespace {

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

QPixmap Picture::pixmap() const {
    if (!d_) return QPixmap();
    if (d_->pixelsAt) return d_->renderedAt(d_->size);
    if (!d_->whole.isNull() && d_->whole.devicePixelRatio() == 1.0) return d_->whole;
    if (d_->whole.isNull() && d_->ratio == 1.0) {
        QImage whole(d_->size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        const QRgb* from = runs(*d_);
        if (!from) return QPixmap::fromImage(std::move(whole));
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

void Picture::forgetDrawnPixels() const {
    // Button faces change on every hover and press and are small: they stay.
    constexpr qint64 kKeepBelow = 32 * 1024;
    if (!d_ || !d_->pixelsAt) return;
    qint64 bytes = 0;
    for (const QPixmap& r : d_->rendered) bytes += qint64(r.width()) * r.height() * 4;
    if (bytes >= kKeepBelow) d_->rendered.clear();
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

bool Picture::load(const QString& path, Picture* out, QString* error, PictureBudget* budget) {
    QImage image;
    if (!readImage(path, &image, error, budget)) return false;
    *out = fromImage(image);
    return true;
}

bool Picture::readImage(const QString& path, QImage* out, QString* error, PictureBudget* budget) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes, error);
    return bytes && decodeImage(*bytes, out, error, budget);
}

bool Picture::readSize(const QString& path, QSize* out, QString* error, PictureBudget* budget) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes, error);
    return bytes && decode(*bytes, nullptr, out, error, budget);
}

bool Picture::decodeImage(const QByteArray& bytes, QImage* out, QString* error, PictureBudget* budget) {
    return decode(bytes, out, nullptr, error, budget);
}

bool Picture::decode(const QByteArray& bytes, QImage* out, QSize* sizeOut, QString* error,
                     PictureBudget* budget) {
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
    // A PNG goes straight to its reader; anything else is recognised by its content.
    QImageReader reader(&buffer, png ? QByteArrayLiteral("png") : QByteArray());
    reader.setAutoDetectImageFormat(!png);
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
    if (!out) {
        *sizeOut = size;
        return true;
    }
    reader.setAllocationLimit(int(qint64(kMaxSide) * kMaxSide * 8 / (1024 * 1024) + 1));
    QImage image;
    if (!reader.read(&image) || image.isNull()) return fail(reader.errorString());
    if (image.width() > kMaxSide || image.height() > kMaxSide) return fail(QStringLiteral("image too large"));
    if (image.depth() > 32) image.convertTo(QImage::Format_ARGB32);
    *out = std::move(image);
    return true;
}

}  // namespace nb
