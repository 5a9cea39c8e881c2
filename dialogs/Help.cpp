// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Help.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nb {

QString helpDocument(const QString& programFolder) {
    const QString english = QStringLiteral("help.html");
    // Named by the program's own translations, so the help speaks the language the windows do.
    //: The file name of the help document in this language, beside the program.
    const QString name = QCoreApplication::translate("Help", "help.html");
    const QString translated = programFolder + u'/' + name;
    if (name != english && QFileInfo(translated).isFile()) return translated;
    return programFolder + u'/' + english;
}

}  // namespace nb
