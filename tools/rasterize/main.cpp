// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// nestorby-rasterize IN.svg OUT.png WIDTH HEIGHT
//
// Renders an SVG onto a transparent WIDTH x HEIGHT canvas. The whole viewBox is stretched onto the
// canvas, so the artwork decides its own aspect ratio; the build asks for the exact sizes the
// windows are laid out for.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// A gradient or <use> pointing at a missing id is only a warning to Qt SVG, which then draws the
// shape without it. A picture missing half its parts must break the build, not ship.
bool svgComplained = false;
QtMessageHandler previousHandler = nullptr;

void watchSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        qstrncmp(context.category, "qt.svg", 6) == 0)
        svgComplained = true;
    previousHandler(type, context, message);
}

int fail(const QString& message) {
    std::fprintf(stderr, "nestorby-rasterize: %s\n", qPrintable(message));
    return 1;
}

// Qt 6.4 draws SVG Tiny: it silently ignores filters, clip paths, masks and patterns and paints the
// shape underneath as if they were not there, so a blurred shadow turns into a solid blot. Refuse such
// files instead of shipping a picture that looked right in a browser.
QString unsupportedFeature(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QStringList elements = {"filter", "clipPath", "mask", "pattern", "foreignObject"};
    static const QStringList attributes = {"filter", "clip-path", "mask"};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (elements.contains(name)) return QStringLiteral("<%1> on line %2").arg(name).arg(xml.lineNumber());
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attributes.contains(attribute.name().toString()))
                return QStringLiteral("%1= on line %2")
                    .arg(attribute.name().toString())
                    .arg(xml.lineNumber());
        }
    }
    return {};
}

bool parseSize(const char* text, int& out) {
    bool ok = false;
    out = QString::fromLocal8Bit(text).toInt(&ok);
    // Anything bigger than this is a typo in the build, not a picture we draw.
    return ok && out > 0 && out <= 4096;
}

}  // namespace

int main(int argc, char** argv) {
    // Build machines have no display; text in the SVGs still needs a font database, which the
    // offscreen platform provides.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 5) return fail(QStringLiteral("usage: nestorby-rasterize IN.svg OUT.png WIDTH HEIGHT"));

    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    int width = 0;
    int height = 0;
    if (!parseSize(argv[3], width) || !parseSize(argv[4], height))
        return fail(QStringLiteral("bad size '%1 x %2'")
                        .arg(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])));

    const QString unsupported = unsupportedFeature(in);
    if (!unsupported.isEmpty())
        return fail(QStringLiteral("'%1' uses %2, which Qt's SVG renderer ignores").arg(in, unsupported));

    previousHandler = qInstallMessageHandler(watchSvgWarnings);
    QSvgRenderer renderer(in);
    if (!renderer.isValid()) return fail(QStringLiteral("cannot read SVG '%1'").arg(in));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    if (svgComplained)
        return fail(QStringLiteral("'%1' uses SVG that Qt cannot draw (see the warnings above)").arg(in));

    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG"))
        return fail(QStringLiteral("cannot write '%1'").arg(out));
    return 0;
}
