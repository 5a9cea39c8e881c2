// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltinArt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include "app/artwork/artwork.h"

namespace nb {

namespace {

// Art is read as the PNG it is: a reader left to guess would first load every image plugin there
// is to ask each of them.
class ArtReader : public QImageReader {
public:
    explicit ArtReader(const QString& name) : QImageReader(artworkPath(name, "png"), "png") {
        setAutoDetectImageFormat(false);
    }
};

// The words lettered on built-in pictures. The menu buttons' faces leave room for about seven
// letters.
struct ArtWord {
    const char* art;
    const char* word;
};
constexpr ArtWord kArtWords[] = {
    {"fileu", QT_TRANSLATE_NOOP("Artwork", "File")},
    {"filed", QT_TRANSLATE_NOOP("Artwork", "File")},
    {"editu", QT_TRANSLATE_NOOP("Artwork", "Edit")},
    {"editd", QT_TRANSLATE_NOOP("Artwork", "Edit")},
    {"helpu", QT_TRANSLATE_NOOP("Artwork", "Help")},
    {"helpd", QT_TRANSLATE_NOOP("Artwork", "Help")},
    //: On the little wooden sign of the start-up picture: at most about six letters.
    {"Sun", QT_TRANSLATE_NOOP("Artwork", "Hello!")},
};

// The picture's SVG with its word in the user's language; empty when the picture has no word or
// the word no translation, and the picture the build drew is the right one.
QByteArray translatedSvg(const QString& name) {
    for (const ArtWord& w : kArtWords) {
        if (name != QLatin1String(w.art)) continue;
        const QString word = QCoreApplication::translate("Artwork", w.word);
        if (word == QLatin1String(w.word)) return {};
        QFile file(artworkPath(name, "svg"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QByteArray svg = file.readAll();
        svg.replace(QByteArray(">") + w.word + "<", ">" + word.toHtmlEscaped().toUtf8() + "<");
        return svg;
    }
    return {};
}

// The build renders every picture at its layout size; sharper screens get it drawn afresh from
// its SVG at their own pixel size, so a 125 % screen is as crisp as a 200 % one, and so do
// pictures lettered in another language than English. The SVG is drawn by Qt's SVG image plug-in,
// so that an English screen at 100 % never loads the SVG library at all.
QImage readArt(const QString& name, QSize size, QSize pixels) {
    QByteArray translated = translatedSvg(name);
    if (pixels == size && translated.isEmpty()) return ArtReader(name).read();
    QFile file(artworkPath(name, "svg"));
    QBuffer buffer(&translated);
    QImageReader svg(translated.isEmpty() ? static_cast<QIODevice*>(&file) : &buffer, "svg");
    svg.setAutoDetectImageFormat(false);
    svg.setScaledSize(pixels);
    QImage image = svg.read();
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class ArtIconEngine : public QIconEngine {
public:
    explicit ArtIconEngine(QString name) : name_(std::move(name)) { size_ = ArtReader(name_).size(); }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const QSize pixels = (QSizeF(size) * scale).toSize();
        if (!size_.isValid() || pixels.isEmpty()) return QPixmap();
        QPixmap made = QPixmap::fromImage(readArt(name_, size_, pixels));
        made.setDevicePixelRatio(scale);
        return made;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return size_.isValid() ? QList<QSize>{size_} : QList<QSize>{};
    }
    QIconEngine* clone() const override { return new ArtIconEngine(name_); }
    QString key() const override { return QStringLiteral("nestorby-art"); }
    bool isNull() override { return !size_.isValid(); }

private:
    QString name_;
    QSize size_;
};

}  // namespace

QIcon programIcon() {
    return QIcon(new ArtIconEngine(QStringLiteral("icon256")));
}

Picture artwork(const QString& name) {
    // Only the size is read here; pixels are made when the picture is first painted.
    const QSize size = ArtReader(name).size();
    if (!size.isValid()) return Picture();
    return Picture::drawn(size, [name, size](QSize pixels) { return readArt(name, size, pixels); });
}

}  // namespace nb
