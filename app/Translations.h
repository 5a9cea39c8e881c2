// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program speaks the user's language: its own texts come from the translations built into
// it, the standard dialogs' buttons and the file dialog from Qt's own. English, the language the
// texts are written in, is the fallback and needs no translation at all.
#include <QLocale>
#include <QTranslator>

namespace nb {

class Translations {
public:
    // Installs, for as long as this object lives, the translators for the first of the locale's
    // languages that has them; English, which needs none, ends the search as well.
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own texts have a translation for the locale.
    bool translatesProgram() const { return programInstalled_; }

private:
    QTranslator qt_;
    QTranslator program_;
    bool qtInstalled_ = false;
    bool programInstalled_ = false;
};

}  // namespace nb
