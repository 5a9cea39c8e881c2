// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace nb {

namespace {

// Loads the catalogue of the first of the user's languages that has one, in the user's order of
// preference ("en_US:de" lists "en-US", "en", "de", …). English ends the search even without a
// catalogue of its own: it is the language the texts are written in, so a user who puts it
// before German gets English, not the German found further down the list.
bool loadFirstLanguage(QTranslator& translator, const QLocale& locale, const QString& name,
                       const QString& folder) {
    for (const QString& entry : locale.uiLanguages()) {
        const QLocale language(entry);
        // Each try goes from the most particular form down ("de_AT", "de"), within one language.
        if (translator.load(language, name, QStringLiteral("_"), folder)) return true;
        if (language.language() == QLocale::English) return false;
    }
    return false;
}

}  // namespace

Translations::Translations(const QLocale& locale) {
    if (loadFirstLanguage(qt_, locale, QStringLiteral("qtbase"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    if (loadFirstLanguage(program_, locale, QStringLiteral("nestorby"), QStringLiteral(":/i18n")))
        programInstalled_ = QCoreApplication::installTranslator(&program_);
}

Translations::~Translations() {
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace nb
