// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the living pet to a file of the user's choice and loading one back.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "app/PetFrm.h"
#include "app/Program.h"
#include "app/system/FileWrite.h"
#include "pets/CharacterRecord.h"
#include "pets/DatDialog.h"
#include "pets/SavedPetFile.h"
#include "pets/StatusBar.h"

namespace nb {

namespace {

// The window as it is before any pet: a failed loading leaves the picture bank holding parts of
// two characters, and nothing of that may come to life.
void showNoPet(PetFrm& w) {
    w.SetTimers(false);
    w.SetCareButtons(false);
    w.Edit.setEnabled(false);
    w.Pet.setPicture(w.Sun.picture());
    w.PetsName.setCaption(PetFrm::noPetName());
    w.setAge(0);
    w.savedFile.clear();
    w.FitWindow();
}

// The living pet's file, or nothing where the bytes would not bring this very pet back.
std::optional<QByteArray> petFileBytes(const PetFrm& w) {
    SavedPetFile saved;
    saved.name = w.PetsName.caption();
    saved.age = w.ageText();
    saved.Hungry = w.Hungry.height();
    saved.Tired = w.Tired.height();
    saved.Joy = w.Joy.height();
    saved.Healthy = w.Healthy.height();
    saved.folder = w.PetDir.caption();
    saved.Amax = w.Amax;
    saved.Amin = w.Amin;
    saved.Smax = w.Smax;
    saved.Smin = w.Smin;
    saved.soundFlag = w.soundFlag();
    QByteArray bytes = saved.toBytes();
    QBuffer check;
    check.setData(bytes);
    check.open(QIODevice::ReadOnly);
    if (!(readSavedPetFile(check) == saved)) return std::nullopt;
    return bytes;
}

// A save refused for want of access says so: the user may choose a folder of their own or
// another disk.
QString whyNotWritten(const WriteError& error) {
    const QString folder = QDir::toNativeSeparators(error.folder);
    switch (error.code) {
        case EACCES:
        case EPERM: return PetFrm::tr("You are not allowed to write in the folder %1.").arg(folder);
        case EROFS: return PetFrm::tr("The folder %1 is on a disk that can only be read.").arg(folder);
        default: return {};
    }
}

// Tries this many names for a new file before giving up.
constexpr int kNewFileNames = 9999;

}  // namespace

bool PetFrm::LivingPet() const {
    return !noPetYet() && Pet.picture() != Dead.picture();
}

QString PetFrm::DialogFolder(bool forSaving) {
    // The user's own pets folder is made the first time it is needed.
    QDir().mkpath(PetDog.initDir);
    // A folder that is not there would reach the dialog as a file name in the folder above.
    const auto usable = [forSaving](const QString& folder) {
        return forSaving ? canCreateFilesIn(folder) : QFileInfo(folder).isDir();
    };
    if (usable(PetDog.initDir)) return PetDog.initDir;
    if (const QString home = QDir::homePath(); usable(home)) return home;
    return services().appDir;
}

PetFrm::KeepPetAsItWas::KeepPetAsItWas(PetFrm& w) : w_(w) {
    if (w_.kept_) return;  // the outer one keeps it already
    w_.kept_ = KeptPet{w_.PetsName.caption(), w_.LivingPet() ? petFileBytes(w_) : std::nullopt};
    outermost_ = true;
}

PetFrm::KeepPetAsItWas::~KeepPetAsItWas() {
    if (outermost_) w_.kept_.reset();
}

bool PetFrm::SaveUnasked() {
    const KeptPet pet =
        kept_ ? *kept_ : KeptPet{PetsName.caption(), LivingPet() ? petFileBytes(*this) : std::nullopt};
    const std::optional<QByteArray>& bytes = pet.bytes;
    if (!bytes) return false;
    if (!savedFile.isEmpty()) return replaceFile(savedFile, *bytes);
    // A pet never saved goes where the user would have saved it, under its own name, beside
    // whatever is there already.
    const QString folder = DialogFolder(true);
    const QString stem = petFileStem(pet.name, tr("Pet"));
    for (int n = 1; n <= kNewFileNames; ++n) {
        const QString path = QDir(folder).filePath(numberedPetFile(stem, n));
        const QFileInfo there(path);
        if (there.exists() || there.isSymLink()) continue;
        WriteError error;
        if (writeNewFile(path, *bytes, &error)) {
            savedFile = path;
            return true;
        }
        // Someone else took the name meanwhile: the next one.
        if (error.code != EEXIST) return false;
    }
    return false;
}

void PetFrm::SavePet_Click() {
    if (!LivingPet()) return;
    SetTimers(false);

    QString fileName;
    const std::optional<QString> chosen =
        services().dialogs.saveFile(this, PetDog.filter, DialogFolder(true));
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
    // A file that would not bring this very pet back is never written. The old file is replaced
    // only once the new one is complete on the disk; a folder, a pipe or a device under the name
    // is never replaced at all.
    const std::optional<QByteArray> bytes = petFileBytes(*this);
    WriteError error;
    if (bytes && replaceFile(fileName, *bytes, &error)) {
        savedFile = fileName;
        return;
    }
    QString text = tr("Error Saving File");
    if (const QString why = bytes ? whyNotWritten(error) : QString(); !why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    services().dialogs.msgBox(text);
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
    const KeepPetAsItWas keep(*this);
    // Until the character loading starts nothing of the old pet has changed, so it lives on.
    auto carryOn = [&] {
        if (wasAlive) SetTimers(true);
    };

    const std::optional<QString> chosen =
        services().dialogs.openFile(this, PetDog.filter, DialogFolder(false));
    if (!chosen) return carryOn();

    const std::optional<SavedPetFile> saved = readSavedPetFile(*chosen);
    std::optional<CharacterRecord> record;
    if (saved) record = readCharacterRecord(saved->folder, QString());
    if (!record) {
        services().dialogs.msgBox(tr("Error loading character data. Please reinstall character's folder."));
        return carryOn();
    }

    setSoundFlag(saved->soundFlag);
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
    setMaxAgeText(record->MaxAge);

    // The loading runs from the loading window's timer and says so here when it fails.
    bar.loadingFailed = false;
    bar.Timer1.setEnabled(true);
    bar.setTopmost();
    bar.showModal();
    if (bar.loadingFailed) return showNoPet(*this);

    PetsName.setCaption(saved->name);
    setAgeText(saved->age);
    SetCareButtons(!ageTextIsZero());
    Hungry.setHeight(saved->Hungry);
    Tired.setHeight(saved->Tired);
    Joy.setHeight(saved->Joy);
    Healthy.setHeight(saved->Healthy);
    PetDir.setCaption(saved->folder);
    savedFile = *chosen;
    Pet.setPicture(Standard.picture());
    StartLife();
    FitWindow();
}

}  // namespace nb
