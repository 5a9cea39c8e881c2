// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The languages the program's own texts are translated into, found as the program finds them:
// one for each translation built into it (:/i18n/nestorby_<language>.qm). A test that walks them
// walks a new language with no list to edit.
#include <QDir>
#include <QStringList>

namespace nb::test {

// The language codes, such as "de" or "pt_BR", in alphabetical order.
inline QStringList translatedLanguages() {
    QStringList codes;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("nestorby_*.qm")}, QDir::Files, QDir::Name))
        codes << file.mid(9).chopped(3);
    return codes;
}

}  // namespace nb::test
