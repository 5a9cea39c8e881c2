// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace nb {

Translations::Translations(const QLocale& locale) {
    // Each load tries the locale's languages in the user's order of preference, from "de_AT"
    // down to "de"; the first one found wins.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    if (program_.load(locale, QStringLiteral("nestorby"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        programInstalled_ = QCoreApplication::installTranslator(&program_);
}

Translations::~Translations() {
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
}

}  // namespace nb
