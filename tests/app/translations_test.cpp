// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/PetFrm.h"
#include "app/media/BuiltinArt.h"
#include "dialogs/AboutPet.h"
#include "dialogs/PrefFrm.h"
#include "pets/DatDialog.h"
#include "pets/NewName.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"
#include "support/Languages.h"

namespace nb::test {
namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// Every text a window shows or tells a screen reader: its title, and the name and description
// of each control, in the order of the window's accessible tree.
void collectTexts(QAccessibleInterface* node, QStringList& out) {
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) out << node->text(t);
    for (int i = 0; i < node->childCount(); ++i) collectTexts(node->child(i), out);
}
QStringList textsOf(Form& form) {
    QStringList texts;
    collectTexts(QAccessible::queryAccessibleInterface(form.widget()), texts);
    return texts;
}

QStringList menuTexts(PetFrm& pet) {
    QStringList texts;
    for (const PopupMenu* menu : {&pet.Fyle, &pet.Edyt, &pet.Hlp}) {
        texts << menu->caption();
        for (const PopupMenu::Item& item : menu->items()) texts << item.caption;
    }
    return texts;
}

struct Shown {
    QStringList menus, mainWindow, preferences;
};
Shown shownTexts(Fixture& f) {
    return {menuTexts(f.pet()), textsOf(f.pet()), textsOf(f.program->prefFrm())};
}

// Texts that read the same in German: the program's and the author's names, numbers, and
// words both languages share.
bool sameInGerman(const QString& text) {
    static const QStringList shared{QString(), "Nestorby", "OK", "Hunger"};
    bool number = false;
    text.toInt(&number);
    return number || shared.contains(text);
}

TEST(Translations, GermanLeavesNoEnglishInTheMenusMainWindowAndPreferences) {
    Shown english;
    {
        Fixture f;
        english = shownTexts(f);
    }
    const Translations german(kGerman);
    ASSERT_TRUE(german.translatesProgram());
    Fixture f;
    const Shown shown = shownTexts(f);

    // The same windows have the same controls, in the same order, in any language.
    const std::pair<QStringList, QStringList> lists[] = {{english.menus, shown.menus},
                                                         {english.mainWindow, shown.mainWindow},
                                                         {english.preferences, shown.preferences}};
    for (const auto& [before, after] : lists) {
        ASSERT_EQ(before.size(), after.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (sameInGerman(before[i])) continue;
            EXPECT_NE(after[i], before[i]) << "left in English: " << before[i].toStdString();
        }
    }
    EXPECT_EQ(shown.menus.mid(0, 4), (QStringList{"Datei", "&Neues Tier", "Tier &laden", "Tier &speichern"}));
    EXPECT_TRUE(shown.preferences.contains("Neues Geräusch alle"));
    EXPECT_TRUE(shown.mainWindow.contains("Tier laden, speichern oder neu erschaffen"));
}

TEST(Translations, GermanMessagesTitlesAndSleepTips) {
    const Translations german(kGerman);
    Fixture f;
    f.program->datDialog().Load_Click();  // no character in the folder shown
    f.pet().Timer1.setEnabled(true);
    f.dialogs.answers = {MsgAnswer::Cancel};
    f.pet().Clos_Click();
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    EXPECT_EQ(f.dialogs.messages[0].text, "In diesem Ordner ist kein Tier.");
    EXPECT_EQ(f.dialogs.messages[1].title, "Zuerst speichern?");
    // The blanks that push the question towards the middle of the box stay.
    EXPECT_EQ(f.dialogs.messages[1].text, "               Das Tier vor dem Beenden speichern?");
    EXPECT_EQ(f.program->datDialog().widget()->windowTitle(), "Neues Tier");

    // Going to sleep and waking again still tell the two apart by the translated tips.
    PetFrm& p = f.pet();
    f.random.fallback = 0.5;  // the sound step that going to sleep runs
    p.Sleep.setPicture(p.sleepn.picture());
    p.Sleep_Click();
    EXPECT_TRUE(p.Asleep());
    EXPECT_EQ(p.Sleep.toolTip(), "Müdigkeit (Aufwecken)");
    p.Sleep_Click();
    EXPECT_FALSE(p.Asleep());
    EXPECT_EQ(p.Sleep.toolTip(), "Müdigkeit (Schlafen gehen)");
}

TEST(Translations, QtsOwnDialogsFollow) {
    const Translations german(kGerman);
    // The buttons of the message boxes and the file dialog come from Qt's own translations.
    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text(), "Abbrechen");
    EXPECT_EQ(box.addButton(QMessageBox::No)->text(), "&Nein");
}

TEST(Translations, EnglishIsTheFallback) {
    for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Japanese, QLocale::Japan)}) {
        const Translations none(locale);
        EXPECT_FALSE(none.translatesProgram()) << locale.name().toStdString();
        Fixture f;
        EXPECT_EQ(f.pet().Fyle.items()[0].caption, "&New Pet");
    }
    // A country without a translation of its own takes its language's.
    const Translations austrian(QLocale(QLocale::German, QLocale::Austria));
    EXPECT_TRUE(austrian.translatesProgram());
    Fixture f;
    EXPECT_EQ(f.pet().Hlp.items()[2].caption, "&Inhalt");
}

// Run as the program starts: the translations for the system locale, then the texts they give
// the File menu and Qt's own buttons. 0 when both are the ones expected.
int chosenInTheEnvironment(const char* newPet, const char* cancel) {
    const Translations chosen(QLocale::system());
    Fixture f;
    QMessageBox box;
    const QString shownNewPet = f.pet().Fyle.items()[0].caption;
    const QString shownCancel = box.addButton(QMessageBox::Cancel)->text();
    std::fprintf(stderr, "got \"%s\" and \"%s\" from %s\n", qPrintable(shownNewPet), qPrintable(shownCancel),
                 qPrintable(QLocale::system().uiLanguages().join(u' ')));
    return shownNewPet == QString::fromUtf8(newPet) && shownCancel == QString::fromUtf8(cancel) ? 0 : 1;
}

// The user's languages as the program reads them: Qt takes them from the environment
// (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG) once per process, when the system locale is first
// asked for. So each case runs in a fresh copy of this test program started with that
// environment, which is what gtest's "threadsafe" death tests do.
TEST(Translations, FollowTheUsersListOfLanguagesWithEnglishAsGoodAsAnyOther) {
    struct Case {
        const char* language;  // LANGUAGE, as desktops' language settings write it; "" unset
        const char* lang;      // LANG
        const char* newPet;    // the File menu's first item
        const char* cancel;    // Qt's own Cancel button
    };
    const Case cases[] = {
        {"en_US:de", "de_DE.UTF-8", "&New Pet", "Cancel"},
        {"en:de", "de_DE.UTF-8", "&New Pet", "Cancel"},
        {"en_GB:fr", "fr_FR.UTF-8", "&New Pet", "Cancel"},
        {"de:en_US", "en_US.UTF-8", "&Neues Tier", "Abbrechen"},
        {"fr_CA:en", "en_US.UTF-8", "&Nouvel animal", "Annuler"},
        // Neither the program nor Qt speaks Esperanto: the next language both speak.
        {"eo:es:de", "de_DE.UTF-8", "&Nueva mascota", "Cancelar"},
        // No language in the list has a translation, neither ours nor Qt's (Qt 6.11 has gained
        // Swedish, so a language Qt has none for): English.
        {"is_IS", "is_IS.UTF-8", "&New Pet", "Cancel"},
        {"", "es_ES.UTF-8", "&Nueva mascota", "Cancelar"},
        // Qt's dialogs speak the first language Qt has, as every Qt program on the desktop does;
        // the program's texts the first it has, English coming before German here.
        {"pt_BR:en:de", "de_DE.UTF-8", "&New Pet", "Cancelar"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<std::pair<const char*, std::optional<QByteArray>>> kept;
    for (const char* name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"})
        kept.emplace_back(name,
                          qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << c.language << " LANG=" << c.lang);
        if (*c.language)
            qputenv("LANGUAGE", c.language);
        else
            qunsetenv("LANGUAGE");
        qputenv("LANG", c.lang);
        EXPECT_EXIT(std::exit(chosenInTheEnvironment(c.newPet, c.cancel)), testing::ExitedWithCode(0), "");
    }
    for (const auto& [name, value] : kept) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

TEST(Translations, LetteredPicturesChangeTheirWordOnly) {
    // Drawn at its layout size, as on a screen at 100 %.
    auto pixels = [](const char* name) {
        const Picture p = artwork(QString::fromLatin1(name));
        QImage image(p.widthPx(), p.heightPx(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        p.draw(painter, image.rect());
        return image;
    };
    const QImage englishFile = pixels("fileu"), englishSun = pixels("Sun"), englishFood = pixels("foodn");
    const Translations german(kGerman);
    const QImage germanFile = pixels("fileu"), germanSun = pixels("Sun");
    EXPECT_EQ(germanFile.size(), englishFile.size());
    EXPECT_NE(germanFile, englishFile);
    EXPECT_NE(germanSun, englishSun);
    // Pictures without words are the build's, whatever the language.
    EXPECT_EQ(pixels("foodn"), englishFood);
}

// ---- Every text fits the fixed box the window gives it, in every language. ----

struct Overflow {
    QString where, text;
};

// Room as the label paints it: inside its border and inside the window, on one line or wrapped
// within its height.
void checkLabel(const QString& where, const Label& label, std::vector<Overflow>& out) {
    const QFontMetrics m(label.fittedFont());
    const int border = label.border_ ? 4 : 0;
    const QRect box(px(label.left()), px(label.top()), px(label.width()), px(label.height()));
    const QRect shown = box & label.form()->widget()->rect();
    const QString& text = label.caption();
    // Wrapped as painted, across the whole box; each line within the part of it the window shows.
    const QRect drawn = m.boundingRect(QRect(0, 0, box.width() - border, box.height()),
                                       Qt::TextWordWrap | label.alignment_, text);
    const int widest =
        label.wordWrap_ ? drawn.width() : std::max(m.horizontalAdvance(text), m.boundingRect(text).width());
    const bool fits =
        widest <= shown.width() - border && (!label.wordWrap_ || drawn.height() <= shown.height());
    if (!fits) out.push_back({where, text});
}

void checkButton(const QString& where, const Control& control, std::vector<Overflow>& out) {
    auto* button = static_cast<QPushButton*>(control.widget());
    // The face leaves a pixel of border on each side.
    if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width() - 4)
        out.push_back({where, button->text()});
}

std::vector<Overflow> overflowsIn(Fixture& f) {
    std::vector<Overflow> out;
    PrefFrm& prefs = f.program->prefFrm();
    for (auto [name, label] : {std::pair{"Label1", &prefs.Label1},
                               {"Label2", &prefs.Label2},
                               {"Label3", &prefs.Label3},
                               {"Label5", &prefs.Label5},
                               {"Label6", &prefs.Label6},
                               {"Label8", &prefs.Label8}})
        checkLabel(QStringLiteral("PrefFrm.") + name, *label, out);
    checkButton("PrefFrm.Command1", prefs.Command1, out);
    QCheckBox* sound = prefs.Sound.checkBox();
    if (sound->sizeHint().width() > sound->width()) out.push_back({"PrefFrm.Sound", sound->text()});

    NewName& name = f.program->newName();
    checkLabel("NewName.Label1", name.Label1, out);
    checkButton("NewName.OK", name.OK, out);

    DatDialog& chooser = f.program->datDialog();
    checkButton("DatDialog.Load", chooser.Load, out);
    checkLabel("DatDialog.Desc", chooser.Desc, out);

    frmAboutPet& aboutPet = f.program->aboutPet();
    for (auto [name, label] : {std::pair{"Label1", &aboutPet.Label1},
                               {"Label2", &aboutPet.Label2},
                               {"Label3", &aboutPet.Label3},
                               {"Label4", &aboutPet.Label4}})
        checkLabel(QStringLiteral("frmAboutPet.") + name, *label, out);
    frmAbout& about = f.program->about();
    for (auto [name, label] :
         {std::pair{"Label1", &about.Label1}, {"Label2", &about.Label2}, {"Label3", &about.Label3}})
        checkLabel(QStringLiteral("frmAbout.") + name, *label, out);
    checkLabel("StatusBar.Loading", f.program->statusBar().Loading, out);

    // The words lettered on pictures, in the pictures' own font, within their frames.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setBold(true);
    face.setPixelSize(15);
    for (const char* word : {"File", "Edit", "Help"}) {
        const QString shown = QCoreApplication::translate("Artwork", word);
        if (QFontMetrics(face).horizontalAdvance(shown) > 62) out.push_back({"menu button face", shown});
    }
    face.setPixelSize(14);
    const QString hello = QCoreApplication::translate("Artwork", "Hello!");
    if (QFontMetrics(face).horizontalAdvance(hello) > 56) out.push_back({"start-up sign", hello});
    return out;
}

TEST(Translations, EveryTextFitsItsBoxInEveryLanguage) {
    std::vector<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates)};
    for (const QString& code : translatedLanguages()) locales.emplace_back(code);
    ASSERT_GT(locales.size(), 1u) << "no translation is built into the program";
    for (const QLocale& locale : locales) {
        const Translations language(locale);
        EXPECT_EQ(language.translatesProgram(), locale.language() != QLocale::English)
            << locale.name().toStdString();
        Fixture f;
        for (const Overflow& o : overflowsIn(f))
            ADD_FAILURE() << locale.name().toStdString() << ": " << o.where.toStdString() << " cannot show \""
                          << o.text.toStdString() << "\" whole";
    }
}

}  // namespace
}  // namespace nb::test
