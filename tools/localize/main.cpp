// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// nestorby-localize desktop|metainfo IN OUT TRANSLATION.qm...
//
// Writes OUT: the menu entry (desktop) or the AppStream metadata (metainfo) IN, which holds its
// texts in English only, with each text's translation into every language of the given
// translations beside it. A language is named by its file, nestorby_<language>.qm; a text it
// leaves untranslated is left out for it, and the desktop shows the English instead.
//
// In the menu entry, the Name, GenericName, Comment and Keywords lines are translated. In the
// metadata, every <summary>, <p>, <li> and <caption> outside <releases> is: on one line, or a <p>
// on a line of its own with its text on the lines up to </p>.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "DesktopTexts.h"

namespace {

// The longest line of a translated paragraph, indent included.
constexpr qsizetype kLineEnd = 98;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Languages {
public:
    explicit Languages(const QStringList& qmFiles) {
        for (const QString& path : qmFiles) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(path)) throw Failure("cannot read the translation " + path.toStdString());
            const QString name = QFileInfo(path).completeBaseName();
            if (!name.startsWith(QStringLiteral("nestorby_")))
                throw Failure(path.toStdString() + " is not named nestorby_<language>.qm");
            byCode_[name.mid(9)] = std::move(translator);
        }
    }

    // Each language's translation of an English text of the templates, by language code in
    // alphabetical order; the languages that leave it untranslated are not there.
    std::vector<std::pair<QString, QString>> translations(const QString& english) const {
        bool known = false;
        for (const char* text : nb::localize::kTexts) known = known || english == QString::fromUtf8(text);
        if (!known)
            throw Failure(
                "\"" + english.toStdString() +
                "\" is not among the texts in tools/localize/DesktopTexts.h, so no translation has it");
        std::vector<std::pair<QString, QString>> out;
        const QByteArray source = english.toUtf8();
        for (const auto& [code, translator] : byCode_) {
            const QString t = translator->translate(nb::localize::kContext, source.constData());
            if (!t.isEmpty()) out.emplace_back(code, t);
        }
        return out;
    }

private:
    std::map<QString, std::unique_ptr<QTranslator>> byCode_;
};

QStringList desktopEntry(const QStringList& lines, const Languages& languages) {
    static const QRegularExpression translated(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression localized(QStringLiteral("^[A-Za-z0-9-]+\\["));
    QStringList out;
    for (const QString& line : lines) {
        if (localized.match(line).hasMatch()) {
            throw Failure("the template holds a translated line, \"" + line.toStdString() +
                          "\": translations come from translations/*.ts");
        }
        out << line;
        const QRegularExpressionMatch m = translated.match(line);
        if (!m.hasMatch()) continue;
        for (const auto& [code, text] : languages.translations(m.captured(2)))
            out << QStringLiteral("%1[%2]=%3").arg(m.captured(1), code, text);
    }
    return out;
}

QString xmlText(QString escaped) {
    escaped.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    escaped.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    escaped.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    escaped.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return escaped.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString escapedXml(QString text) {
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    return text.replace(u'>', QStringLiteral("&gt;"));
}

// The words of a text on lines that start with indent and are at most kLineEnd long; a word
// longer than that has a line of its own.
QStringList wrapped(const QString& text, const QString& indent) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > kLineEnd) {
            lines << indent + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << indent + line;
    return lines;
}

QStringList metainfo(const QStringList& lines, const Languages& languages) {
    static const QRegularExpression oneLine(
        QStringLiteral("^(\\s*)<(summary|p|li|caption)>([^<]+)</\\2>\\s*$"));
    static const QRegularExpression paragraphStart(QStringLiteral("^(\\s*)<p>\\s*$"));
    static const QRegularExpression paragraphEnd(QStringLiteral("^\\s*</p>\\s*$"));
    QStringList out;
    bool inReleases = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QStringLiteral("xml:lang"))) {
            throw Failure("the template holds a translated line, \"" + line.trimmed().toStdString() +
                          "\": translations come from translations/*.ts");
        }
        if (line.contains(QStringLiteral("<releases>"))) inReleases = true;
        if (line.contains(QStringLiteral("</releases>"))) inReleases = false;
        out << line;
        if (inReleases) continue;

        if (const QRegularExpressionMatch m = oneLine.match(line); m.hasMatch()) {
            const QString indent = m.captured(1), tag = m.captured(2);
            for (const auto& [code, text] : languages.translations(xmlText(m.captured(3))))
                out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, tag, code, escapedXml(text));
        } else if (const QRegularExpressionMatch p = paragraphStart.match(line); p.hasMatch()) {
            QStringList words;
            while (++i < lines.size() && !paragraphEnd.match(lines[i]).hasMatch()) {
                out << lines[i];
                words << lines[i].trimmed();
            }
            if (i == lines.size()) throw Failure("a <p> that never ends");
            out << lines[i];
            const QString indent = p.captured(1);
            for (const auto& [code, text] : languages.translations(xmlText(words.join(u' ')))) {
                out << QStringLiteral("%1<p xml:lang=\"%2\">").arg(indent, code);
                out << wrapped(escapedXml(text), indent + QStringLiteral("  "));
                out << indent + QStringLiteral("</p>");
            }
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || (args[1] != QStringLiteral("desktop") && args[1] != QStringLiteral("metainfo"))) {
        std::fprintf(stderr, "usage: nestorby-localize desktop|metainfo IN OUT TRANSLATION.qm...\n");
        return 2;
    }
    try {
        const Languages languages(args.mid(4));
        QFile in(args[2]);
        if (!in.open(QIODevice::ReadOnly)) throw Failure("cannot read " + args[2].toStdString());
        QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
        // The last line's newline.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        const QStringList written = args[1] == QStringLiteral("desktop") ? desktopEntry(lines, languages)
                                                                         : metainfo(lines, languages);
        QFile out(args[3]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write((written.join(u'\n') + u'\n').toUtf8()) < 0 || !out.flush())
            throw Failure("cannot write " + args[3].toStdString());
    } catch (const Failure& failure) {
        std::fprintf(stderr, "nestorby-localize: %s: %s\n", qPrintable(args[2]), failure.what());
        QFile::remove(args[3]);
        return 1;
    }
    return 0;
}
