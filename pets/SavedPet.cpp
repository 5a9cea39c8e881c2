// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the living pet to a file of the user's choice and loading one back.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/FileWrite.h"
#include "pets/CharacterRecord.h"
#include "pets/DatDialog.h"
#include "pets/SavedPetFile.h"
#include "pets/StatusBar.h"

namespace nb {

namespace {

const QString kNoPetName = QStringLiteral("Nestorby");

// The window as it is before any pet: a failed loading leaves the picture bank holding parts of
// two characters, and nothing of that may come to life.
void showNoPet(PetFrm& w) {
    w.SetTimers(false);
    w.SetCareButtons(false);
    w.Edit.setEnabled(false);
    w.Pet.setPicture(w.Sun.picture());
    w.PetsName.setCaption(kNoPetName);
    w.Age.setCaption(QStringLiteral("0"));
    w.FitWindow();
}

}  // namespace

void PetFrm::SavePet_Click() {
    if (PetsName.caption() == kNoPetName) return;
    if (Pet.picture() == Dead.picture()) return;
    SetTimers(false);

    QString fileName;
    // The user's own pets folder is made the first time it is needed.
    QDir().mkpath(PetDog.initDir);
    const std::optional<QString> chosen = services().dialogs.saveFile(this, PetDog.filter, PetDog.initDir);
    if (chosen && !chosen->isEmpty()) {
        fileName = *chosen;
        if (fileName.right(4).toLower() != QStringLiteral(".pet")) fileName += QStringLiteral(".pet");
        if (fileHoldsAField(fileName)) {
            const MsgAnswer answer = services().dialogs.msgBox(tr("          Overwrite existing file?"),
                                                               MsgButtons::YesNo, tr("Overwrite?"));
            if (answer != MsgAnswer::Yes) {
                SetTimers(true);
                return;
            }
        }
    }
    // A cancelled dialog arrives here without a name, and SaveIt quietly writes nothing.
    SaveIt(fileName);
    SetTimers(true);
}

void PetFrm::SaveIt(const QString& fileName) {
    if (fileName.isEmpty()) return;
    SavedPetFile saved;
    saved.name = PetsName.caption();
    saved.age = Age.caption();
    saved.Hungry = Hungry.height();
    saved.Tired = Tired.height();
    saved.Joy = Joy.height();
    saved.Healthy = Healthy.height();
    saved.folder = PetDir.caption();
    saved.Amax = Amax;
    saved.Amin = Amin;
    saved.Smax = Smax;
    saved.Smin = Smin;
    saved.soundFlag = Timer4.tag();
    const QByteArray bytes = saved.toBytes();

    // A file that would not bring this very pet back is never written. The old file is replaced
    // only once the new one is complete on the disk; a folder, a pipe or a device under the name
    // is never replaced at all.
    QBuffer check;
    check.setData(bytes);
    check.open(QIODevice::ReadOnly);
    const bool written = readSavedPetFile(check) == saved && replaceFile(fileName, bytes);
    if (!written) services().dialogs.msgBox(tr("Error Saving File"));
}

void PetFrm::LoadPet_Click() {
    const bool wasAlive = Timer1.enabled();
    if (wasAlive) {
        const MsgAnswer answer =
            services().dialogs.msgBox(tr("      Save current pet before loading a new one?"),
                                      MsgButtons::YesNoCancel, tr("Save First?"));
        if (answer == MsgAnswer::Yes)
            SavePet_Click();
        else if (answer != MsgAnswer::No)
            return;
    }
    SetTimers(false);
    // Until the character loading starts nothing of the old pet has changed, so it lives on.
    auto carryOn = [&] {
        if (wasAlive) SetTimers(true);
    };

    QDir().mkpath(PetDog.initDir);
    const std::optional<QString> chosen = services().dialogs.openFile(this, PetDog.filter, PetDog.initDir);
    if (!chosen) return carryOn();

    const std::optional<SavedPetFile> saved = readSavedPetFile(*chosen);
    std::optional<CharacterRecord> record;
    if (saved) record = readCharacterRecord(saved->folder, QString());
    if (!record) {
        services().dialogs.msgBox(tr("Error loading character data. Please reinstall character's folder."));
        return carryOn();
    }

    Timer4.setTag(saved->soundFlag);
    Amax = saved->Amax;
    Amin = saved->Amin;
    Smax = saved->Smax;
    Smin = saved->Smin;

    StatusBar& bar = app.statusBar();
    bar.setRecord(*record);
    bar.Paath = saved->folder;
    PetName.setCaption(record->PetName);
    PetAuthor.setCaption(record->PetAuthor);
    PetDate.setCaption(record->PetDate);
    PetDesc.setCaption(record->PetDesc);
    PetExt.setCaption(record->PetExt);
    OtherExt.setCaption(record->OtherExt);
    Age.setTag(record->MaxAge);

    // The loading runs from the loading window's timer and says so here when it fails.
    bar.loadingFailed = false;
    bar.Timer1.setEnabled(true);
    bar.setTopmost();
    bar.showModal();
    if (bar.loadingFailed) return showNoPet(*this);

    PetsName.setCaption(saved->name);
    Age.setCaption(saved->age);
    SetCareButtons(Age.caption() != QStringLiteral("0"));
    Hungry.setHeight(saved->Hungry);
    Tired.setHeight(saved->Tired);
    Joy.setHeight(saved->Joy);
    Healthy.setHeight(saved->Healthy);
    PetDir.setCaption(saved->folder);
    Pet.setPicture(Standard.picture());
    StartLife();
    FitWindow();
}

}  // namespace nb
