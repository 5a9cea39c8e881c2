#include "BuiltinArt.h"

#include <QImageReader>
#include <QSvgRenderer>

namespace nb {

namespace {

// The build renders every picture at its layout size; sharper screens get it drawn afresh from
// its SVG at their own pixel size, so a 125 % screen is as crisp as a 200 % one.
QImage drawArt(const QString& name, QSize size, QSize pixels) {
    if (pixels == size) return QImage(QStringLiteral(":/art/") + name + QStringLiteral(".png"));
    QSvgRenderer svg(QStringLiteral(":/art/") + name + QStringLiteral(".svg"));
    if (!svg.isValid()) return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), pixels));
    return image;
}

}  // namespace

Picture artwork(const QString& name) {
    // Only the size is read here; pixels are made when the picture is first painted.
    const QSize size = QImageReader(QStringLiteral(":/art/") + name + QStringLiteral(".png")).size();
    if (!size.isValid()) return Picture();
    return Picture::drawn(size, [name, size](QSize pixels) { return drawArt(name, size, pixels); });
}

}  // namespace nb
