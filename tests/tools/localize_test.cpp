// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

#include "support/Languages.h"
#include "tools/localize/DesktopTexts.h"

namespace nb::test {
namespace {

// The build passes in the folder and the application id as macros; together they name the two
// files under test, the id followed by .desktop or .metainfo.xml.
const QString kPackaging = QStringLiteral(NESTORBY_PACKAGING_OUT);
const QString kAppId = QStringLiteral(NESTORBY_APP_ID);

// A file that cannot be opened fails the test but still returns, with an empty text, because the
// fatal ASSERT macros work only in functions that return void.
QString readText(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Looks the text up in one language's catalogue. An empty result means the catalogue has no
// translation, and callers rely on that to tell untranslated texts apart.
QString translated(const QString& code, const char* english) {
    QTranslator t;
    EXPECT_TRUE(t.load(QStringLiteral(":/i18n/nestorby_%1.qm").arg(code)));
    return t.translate(localize::kContext, english);
}

// The texts of the metadata's translatable elements outside the release notes, blanks run
// together as a software centre reads them, by language ("" for the English).
std::map<QString, std::set<QString>> metadataTexts(const QString& xml) {
    std::map<QString, std::set<QString>> texts;
    QXmlStreamReader r(xml);
    bool inReleases = false;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.name().toString();
        // Other tokens leave the flag alone: the opening tag sets it and the closing tag clears
        // it, so the p and li elements of the release notes in between are skipped.
        if (name == QStringLiteral("releases")) inReleases = r.isStartElement();
        if (!r.isStartElement() || inReleases) continue;
        if (name != QStringLiteral("summary") && name != QStringLiteral("p") &&
            name != QStringLiteral("li") && name != QStringLiteral("caption"))
            continue;
        // Read before the text, since readElementText moves the reader on to the closing tag. A
        // missing attribute gives the empty string, which is the key for English.
        const QString language = r.attributes().value(QStringLiteral("xml:lang")).toString();
        texts[language].insert(r.readElementText().simplified());
    }
    // The loop also ends at malformed XML, so without this check a broken file would look like a
    // short one.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return texts;
}

TEST(Localize, TheMenuEntryAndMetadataCarryEveryLanguage) {
    const QString entry = readText(kPackaging + "/" + kAppId + ".desktop");
    const auto metadata = metadataTexts(readText(kPackaging + "/" + kAppId + ".metainfo.xml"));
    const QStringList entryLines = entry.split(u'\n');
    const QStringList languages = translatedLanguages();
    // With no languages the loop below would check nothing and still pass.
    ASSERT_FALSE(languages.isEmpty()) << "no translation is built into the program";
    ASSERT_TRUE(metadata.count(QString()));
    const std::set<QString>& english = metadata.at(QString());
    for (const QString& code : languages) {
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QString prefix = QStringLiteral("%1=").arg(QLatin1String(key));
            // The equals sign in the prefix keeps "Name=" from matching a line such as
            // "Name[de]=", and matching at the start of the line keeps it from matching
            // "GenericName=".
            const auto line = std::find_if(entryLines.begin(), entryLines.end(),
                                           [&](const QString& l) { return l.startsWith(prefix); });
            ASSERT_NE(line, entryLines.end()) << key;
            const QString t = translated(code, line->mid(prefix.size()).toUtf8().constData());
            const QString wanted = QStringLiteral("%1[%2]=%3").arg(QLatin1String(key), code, t);
            // A text the language leaves untranslated shows in English.
            EXPECT_EQ(entryLines.contains(wanted), !t.isEmpty()) << wanted.toStdString();
        }
        for (const QString& text : english) {
            // Both sides have their blanks run together, so a paragraph wrapped over several lines
            // in the XML still compares equal.
            const QString t = translated(code, text.toUtf8().constData()).simplified();
            if (t.isEmpty()) continue;
            // The count comes first because at() throws for a language the metadata does not have.
            EXPECT_TRUE(metadata.count(code) && metadata.at(code).count(t))
                << code.toStdString() << " lacks " << t.toStdString();
        }
    }
    // As the two files were written by hand before.
    EXPECT_TRUE(
        entryLines.contains("Comment[de]=Kümmere dich um ein kleines Tier, das auf deinem Desktop wohnt"));
    EXPECT_TRUE(entryLines.contains("Keywords[fr]=animal;créature;œuf;soins;mini-jeux;"));
    EXPECT_TRUE(metadata.at("es").count(
        "Con Nestorby vienen dos personajes, una rana de charca y un cachorro de zorro. "
        "Una mascota guardada puede volver a cargarse más tarde, y cualquiera puede "
        "dibujar su propio personaje."));
}

struct LocalizeRun {
    int status;
    QString err;
};

// Runs the tool as its own process, since its exit status and its error output are what the test
// judges. One that takes over 30 seconds fails the test.
LocalizeRun localize(const QString& kind, const QString& in, const QString& out) {
    QProcess p;
    p.start(QStringLiteral(NESTORBY_LOCALIZE), {kind, in, out});
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(Localize, RefusesATemplateItCannotTranslate) {
    QTemporaryDir dir;
    struct Case {
        const char* kind;
        const char* text;
        const char* why;
    };
    // Each case pairs a template with a part of the message expected for it, so a refusal for some
    // other reason does not pass.
    const Case cases[] = {
        {"desktop", "[Desktop Entry]\nName=Nestorby\nComment=A text nobody marked\n",
         "is not among the texts"},
        {"desktop", "[Desktop Entry]\nName=Nestorby\nName[de]=Nestorby\n", "holds a translated line"},
        {"metainfo", "<component>\n  <summary>A text nobody marked</summary>\n</component>\n",
         "is not among the texts"},
        {"metainfo", "<component>\n  <description>\n    <p>\n      Half a paragraph\n", "never ends"},
        {"metainfo",
         "<component>\n  <summary>Virtual Pet</summary>\n  <summary xml:lang=\"de\">Haustier</summary>\n"
         "</component>\n",
         "holds a translated line"},
    };
    for (const Case& c : cases) {
        // The cases share both paths: the template is truncated and rewritten each time, and an
        // output left by one case would also fail those after it.
        const QString in = dir.filePath("template"), out = dir.filePath("written");
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Closing flushes the text to disk before the other process reads it.
        f.close();
        const LocalizeRun r = localize(c.kind, in, out);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_TRUE(r.err.contains(c.why)) << r.err.toStdString();
        // A refusal must leave no output behind, not even a partly written one.
        EXPECT_FALSE(QFile::exists(out)) << c.text;
    }
}

}  // namespace
}  // namespace nb::test
