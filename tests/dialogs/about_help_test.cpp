// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

#include "app/PetFrm.h"
#include "app/Translations.h"
#include "dialogs/AboutPet.h"
#include "dialogs/Help.h"
#include "support/FakeServices.h"
#include "support/Languages.h"

namespace nb::test {
namespace {

// The English document, which lies directly in the program's folder and is also what a language
// without its own document falls back to.
QString helpPath(const QString& folder) {
    return folder + QStringLiteral("/help.html");
}

TEST(AboutPet, ShowsTheCharacterNotThePetsOwnName) {
    Fixture f;
    const QString folder = f.dir.path() + QStringLiteral("/rex");
    writeCharacter(folder, {.name = QStringLiteral("Rex"), .maxAge = QStringLiteral("4320")});
    ASSERT_TRUE(loadCharacter(f, folder));
    // Deliberately unlike the character's name: a box that took the wrong label would say Bubbles
    // where Rex is expected.
    f.pet().PetsName.setCaption(QStringLiteral("Bubbles"));
    const size_t shownBefore = f.modal.shown.size();  // the loading window was one
    // Queued before the click, so that it is there when the box is shown. It does its checks while
    // the box is open and then closes it.
    f.modal.push([&](Form& form) {
        auto& box = static_cast<frmAboutPet&>(form);
        EXPECT_EQ(box.PetName.caption(), "Rex");
        EXPECT_EQ(box.PetAuthor.caption(), "Tests");  // as writeCharacter's pet.dat has them
        EXPECT_EQ(box.PetDate.caption(), "Today");
        EXPECT_EQ(box.MaxAge.caption(), "4320");
        box.Clos_Click();
    });
    f.pet().AboutPet_Click();
    ASSERT_EQ(f.modal.shown.size(), shownBefore + 1);
    // Confirms that the form shown was the program's About Pet box, which the cast in the driver
    // took for granted.
    EXPECT_EQ(f.modal.shown.back(), &f.program->aboutPet());
}

TEST(AboutPet, DoesNothingBeforeAnyPet) {
    Fixture f;
    // Only the character's name is filled in here, while showBox below fills in PetsName and does
    // get its box. A leftover character name alone must bring up neither a box nor a message.
    f.pet().PetName.setCaption(QStringLiteral("Leftover"));
    f.pet().AboutPet_Click();
    EXPECT_TRUE(f.modal.shown.empty());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

// Runs a box from its menu item with a driver that must close it.
void showBox(Fixture& f, bool aboutPet, std::function<void(InfoBox&)> driver) {
    // About Pet shows nothing without a pet, so the pet gets a name first. About is given the same
    // start, which lets one helper serve both boxes.
    f.pet().PetsName.setCaption(QStringLiteral("Bubbles"));
    // The driver is captured by copy, so the queued function does not depend on this call's
    // parameter. InfoBox is the type both boxes are handled as, so one driver fits either.
    f.modal.push([driver](Form& form) { driver(static_cast<InfoBox&>(form)); });
    if (aboutPet)
        f.pet().AboutPet_Click();
    else
        f.pet().About_Click();
}

TEST(InfoBoxes, AnyKeyClosesEither) {
    // Shift is in the list because a modifier pressed on its own counts as a key as well.
    const int keys[] = {Qt::Key_Escape, Qt::Key_A, Qt::Key_Space, Qt::Key_F1, Qt::Key_Shift};
    for (bool aboutPet : {false, true}) {
        for (int key : keys) {
            SCOPED_TRACE(testing::Message() << (aboutPet ? "About Pet, key " : "About, key ") << key);
            // A new fixture for each of the ten combinations, so that exactly one box has been
            // shown when the count is checked.
            Fixture f;
            showBox(f, aboutPet, [key](InfoBox& box) {
                // sendEvent() delivers at once and does not take ownership, so the event can live
                // on the stack. postEvent() would need one from the heap.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QCoreApplication::sendEvent(box.widget(), &press);
            });
            ASSERT_EQ(f.modal.shown.size(), 1u);
            EXPECT_FALSE(f.modal.shown[0]->visible());
        }
    }
}

TEST(InfoBoxes, CloseButtonFacesFollowTheMouseAndAClickCloses) {
    for (bool aboutPet : {false, true}) {
        SCOPED_TRACE(aboutPet ? "About Pet" : "About");
        Fixture f;
        showBox(f, aboutPet, [](InfoBox& box) {
            EXPECT_EQ(box.Clos.picture(), box.XUp.picture());
            // Without two different faces, the checks that follow could pass even if the button
            // never changed.
            EXPECT_FALSE(box.XUp.picture() == box.XDown.picture());
            box.Clos.on.mouseDown(1, 0, 0);
            EXPECT_EQ(box.Clos.picture(), box.XDown.picture());
            box.Clos.on.mouseUp(1, 0, 0);
            EXPECT_EQ(box.Clos.picture(), box.XUp.picture());
            // Pressing and releasing only swap the picture; it is the click event that closes the
            // box.
            EXPECT_TRUE(box.visible());
            box.Clos.on.click();
        });
        ASSERT_EQ(f.modal.shown.size(), 1u);
        EXPECT_FALSE(f.modal.shown[0]->visible());
    }
}

TEST(About, TitleAndMakerLineOpenTheAboutPartOfTheHelpSilently) {
    for (bool shellWorks : {true, false}) {
        Fixture f;
        f.shell.result = shellWorks;
        frmAbout& box = f.program->about();
        box.Label1.on.click();
        box.Label2.on.click();
        // Both requests are recorded before the shell has answered, one for each label.
        ASSERT_EQ(f.shell.opened.size(), 2);
        for (const QString& target : f.shell.opened) {
            // These links need a URL because they carry the "about" fragment. The Contents item
            // hands over a plain path instead.
            const QUrl url(target);
            EXPECT_TRUE(url.isLocalFile()) << target.toStdString();
            EXPECT_EQ(url.toLocalFile(), helpPath(f.dir.path()));
            EXPECT_EQ(url.fragment(), "about");
        }
        // Delivers the result set above. Even a failure must bring no message here, unlike with
        // the Contents item.
        f.shell.answer();
        EXPECT_TRUE(f.dialogs.messages.empty());
    }
}

TEST(Help, TheDocumentBesideTheProgramHasTheAboutSection) {
    QFile help(helpPath(QStringLiteral(NESTORBY_BIN_DIR)));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << help.fileName().toStdString();
    // The title and maker links jump to this id, so the shipped document has to define it.
    EXPECT_TRUE(help.readAll().contains("id=\"about\""));
}

TEST(Help, ContentsOpensTheDocumentOrSaysItCannot) {
    for (bool shellWorks : {true, false}) {
        SCOPED_TRACE(shellWorks ? "opens" : "fails");
        Fixture f;
        f.shell.result = shellWorks;
        f.pet().Contents_Click();
        // A plain path with no fragment, so the document opens at its beginning.
        EXPECT_EQ(f.shell.opened, QStringList{helpPath(f.dir.path())});
        // Nothing is said before the desktop has answered; the click has returned by then.
        EXPECT_TRUE(f.dialogs.messages.empty());
        f.shell.answer();
        if (shellWorks) {
            EXPECT_TRUE(f.dialogs.messages.empty());
        } else {
            ASSERT_EQ(f.dialogs.messages.size(), 1u);
            EXPECT_EQ(f.dialogs.messages[0].text, "Error Loading Help File");
            EXPECT_EQ(f.dialogs.messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(f.dialogs.messages[0].title, "");
        }
    }
}

// ---- The help in the program's languages ----

// The languages whose translation names a help document of their own; the others show the
// English one.
QList<QLocale> helpLanguages() {
    QList<QLocale> locales;
    for (const QString& code : test::translatedLanguages()) {
        // Must stay alive while translate() is called below. It ends with each pass, so the next
        // language starts without this one.
        const Translations speaking{QLocale(code)};
        // The document's file name is itself a translatable text. Getting it back unchanged means
        // that the language names no document of its own.
        if (QCoreApplication::translate("Help", "help.html") != QStringLiteral("help.html"))
            locales << QLocale(code);
    }
    return locales;
}

// What a help document is made of, whatever its language: its sections and the places it links to,
// its headings and its text.
struct HelpDocument {
    QString language;
    QStringList ids, links, sectionTitles, headings;
    QString text;
};
HelpDocument readHelp(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty document, whose missing language then fails the caller's
    // first check.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(file.readAll());
    // Collects the first capture group of every match, in document order. Dots also match line
    // breaks, and simplified() folds white space, so a heading wrapped over two lines reads the
    // same as one on a single line.
    auto all = [&](const char* pattern) {
        QStringList found;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::DotMatchesEverythingOption)
                 .globalMatch(html))
            found << m.captured(1).simplified();
        return found;
    };
    HelpDocument help;
    // value(0) gives an empty string when nothing matched, where indexing an empty list would be
    // out of range.
    help.language = all("<html lang=\"([^\"]+)\"").value(0);
    // The leading space keeps attributes that merely end in id, such as data-id, from matching.
    help.ids = all(" id=\"([^\"]+)\"");
    help.links = all(" href=\"([^\"]+)\"");
    help.sectionTitles = all("<h2[^>]*>(.*?)</h2>");
    help.headings = all("<h[1-3][^>]*>(.*?)</h[1-3]>");
    help.text = html;
    // Style and pre blocks go together with their contents, because neither is prose to translate;
    // of all other elements only the tags go. The two blocks must stand before the general tag
    // pattern, or just their tags would be removed and their contents counted as words.
    help.text.remove(QRegularExpression(QStringLiteral("<style>.*</style>|<pre>.*?</pre>|<[^>]*>"),
                                        QRegularExpression::DotMatchesEverythingOption));
    return help;
}

TEST(Help, EachLanguageHasTheWholeHelpWithTheSameSections) {
    const HelpDocument english = readHelp(helpPath(QStringLiteral(NESTORBY_BIN_DIR)));
    ASSERT_EQ(english.language, "en");
    // Keeps the comparisons below from passing on a document in which hardly any ids were found.
    ASSERT_GE(english.ids.size(), 13);
    for (const QString& link : english.links) ASSERT_TRUE(link.startsWith(u'#')) << link.toStdString();
    // With Unicode properties, accented and non-Latin letters count as parts of words; without
    // them, a word would be split at each such letter.
    const QRegularExpression between(QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList englishWords = english.text.split(between);
    // With no languages to go through, the loop below would pass without checking anything.
    ASSERT_FALSE(helpLanguages().isEmpty());
    for (const QLocale& locale : helpLanguages()) {
        const QString language = QLocale::languageToCode(locale.language());
        SCOPED_TRACE(language.toStdString());
        const QString path = QStringLiteral(NESTORBY_BIN_DIR "/help_") + language + QStringLiteral(".html");
        const HelpDocument help = readHelp(path);
        EXPECT_EQ(help.language, language);
        // Compared as lists, so the sections must also come in the same order as in English.
        EXPECT_EQ(help.ids, english.ids);
        EXPECT_EQ(help.links, english.links);
        // Fatal, because the section titles are compared by index below, and a translation with
        // more of them would reach past the end of the English list.
        ASSERT_EQ(help.headings.size(), english.headings.size());
        // Every section has a title of its own language; only the games keep their names.
        for (qsizetype i = 0; i < help.sectionTitles.size(); ++i)
            EXPECT_NE(help.sectionTitles[i], english.sectionTitles[i]);
        // Translated throughout, not in part: most of its words are not the English ones.
        const QStringList words = help.text.split(between);
        qsizetype shared = 0;
        // Words of up to three letters are left out, since short ones easily coincide between
        // languages. Every occurrence counts, not each word once.
        for (const QString& word : words) shared += word.size() > 3 && englishWords.contains(word);
        // If the English text has 5000 words, a translation needs more than 4000; of 4001 words,
        // fewer than 800 may then be shared.
        EXPECT_GT(words.size(), englishWords.size() * 8 / 10);
        EXPECT_LT(shared, words.size() / 5) << shared << " of " << words.size() << " words are English ones";

        // The program opens it when it speaks that language.
        const Translations speaking(locale);
        EXPECT_EQ(helpDocument(QStringLiteral(NESTORBY_BIN_DIR)), path);
    }
    // No translation is alive any more after the loop, so the choice must be back at the English
    // document.
    EXPECT_EQ(helpDocument(QStringLiteral(NESTORBY_BIN_DIR)), helpPath(QStringLiteral(NESTORBY_BIN_DIR)));
}

TEST(Help, ContentsAndTheAboutLinksOpenTheHelpOfTheProgramsLanguage) {
    for (const QLocale& locale : helpLanguages()) {
        const QString language = QLocale::languageToCode(locale.language());
        for (bool beside : {true, false}) {
            SCOPED_TRACE(testing::Message() << language.toStdString() << (beside ? "" : ", missing"));
            // Made before the fixture, so the program's windows are created while this language is
            // already in force.
            const Translations speaking(locale);
            Fixture f;
            const QString translated =
                f.dir.filePath(QStringLiteral("help_") + language + QStringLiteral(".html"));
            if (beside) {
                // Creates an empty file, which is enough: the choice depends on the document being
                // there, not on what it says.
                ASSERT_TRUE(QFile(translated).open(QIODevice::WriteOnly));
            }
            // A language whose document is missing from the program's folder falls back to the
            // English path, for the Contents item and the About link alike.
            const QString expected = beside ? translated : helpPath(f.dir.path());
            f.pet().Contents_Click();
            f.program->about().Label2.on.click();
            ASSERT_EQ(f.shell.opened.size(), 2);
            EXPECT_EQ(f.shell.opened[0], expected);
            EXPECT_EQ(QUrl(f.shell.opened[1]).toLocalFile(), expected);
        }
    }
}

}  // namespace
}  // namespace nb::test
