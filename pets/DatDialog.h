// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The new-pet chooser: walk the folders, see a character's preview and description, create.
#include <QCoreApplication>

#include "app/ui/Controls.h"
#include "app/ui/FolderLists.h"
#include "app/ui/Form.h"
#include "pets/CharacterRecord.h"

namespace nb {

class Program;

// Why the chooser refuses a character folder whose path a saved pet's file could not hold, in
// English; shown translated.
inline constexpr const char* kFolderQuoteAndCommaText = QT_TRANSLATE_NOOP(
    "DatDialog",
    "A pet made from this folder could not be saved: its path holds both a double quote and a comma. "
    "Please rename the folder so that its path has no double quote, then choose it again.");
inline constexpr const char* kFolderLineBreakText =
    QT_TRANSLATE_NOOP("DatDialog",
                      "A pet made from this folder could not be saved: its path holds a line break. "
                      "Please rename the folder so that its path has none, then choose it again.");
inline const QString kFolderQuoteAndComma = QString::fromLatin1(kFolderQuoteAndCommaText);
inline const QString kFolderLineBreak = QString::fromLatin1(kFolderLineBreakText);

class DatDialog : public Form, public CharacterFields {
    Q_DECLARE_TR_FUNCTIONS(DatDialog)

public:
    explicit DatDialog(Program& app);
    Program& app;

    // The preview lies beneath the buttons, so a tall picture never hides them.
    Image Preview{this};
    Image NoPet{this};
    Label Desc{this};
    DirListBox Dir1{this};
    DriveListBox Drive1{this};
    CommandButton Load{this, tr("Create  Current  Pet")};
    CommandButton Cancel{this, QStringLiteral("X")};
    // Load's tag: "True" as a loading starts, "False" once it failed (the loading says so).
    bool loadingSucceeded() const { return Load.tag() != QStringLiteral("False"); }
    void setLoadingSucceeded(bool ok) { Load.setTag(ok ? QStringLiteral("True") : QStringLiteral("False")); }

    // With the character record of the folder shown (CharacterFields), its separator.
    QString Slash;

    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Drive1_Change();
    void Dir1_Change();
    void Load_Click();
    void Cancel_Click();

    // Reads a folder as a character folder into the chooser: what a change of the folder list
    // does with the folder it now shows.
    void ShowFolder(const QString& folder);

private:
    void NoPetState();
    // The preview as it is, or scaled down (in proportion) to the largest that keeps the chooser
    // on its screen and the whole preview inside the chooser.
    Picture fittedPreview(const Picture& preview);
};

}  // namespace nb
