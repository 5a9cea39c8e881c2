// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A saved pet file, any bytes, through the program's own Load Pet with scripted surroundings:
// the pet comes to life or one message says why not; a living pet then lives a needs tick and a
// life tick within its meters' bounds and saves to a file that brings it back.
//
// "@CHAR@" in an input stands for the test character's folder, which lies somewhere new on
// every run.
#include <QApplication>
#include <QFile>

#include "FuzzTarget.h"
#include "app/PetFrm.h"
#include "pets/SavedPetFile.h"
#include "pets/StatusBar.h"
#include "support/FakeServices.h"

namespace {

nb::test::Fixture* fixture = nullptr;
QString character;

void setUp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_saved_pet";
    static char* argv[] = {name, nullptr};
    quietQtMessages();
    new QApplication(argc, argv);
    fixture = new nb::test::Fixture;
    fixture->random.fallback = 0.5;
    character = fixture->dir.path() + QStringLiteral("/Testy");
    nb::test::writeCharacter(character);
}

QString writeInput(const QString& name, QByteArray bytes) {
    bytes.replace("@CHAR@", QFile::encodeName(character + u'/'));
    const QString path = fixture->dir.path() + u'/' + name;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nb::test::Fixture& f = *fixture;
    nb::PetFrm& pet = f.pet();
    const QString path = writeInput(QStringLiteral("any.pet"), QByteArray(reinterpret_cast<const char*>(data),
                                                                          static_cast<qsizetype>(size)));

    pet.SetTimers(false);  // no question about saving the last pet first
    f.dialogs.messages.clear();
    f.modal.drivers.clear();
    f.dialogs.files.push_back(path);
    f.modal.push([](nb::Form& form) { static_cast<nb::StatusBar&>(form).Timer1_Timer(); });
    pet.LoadPet_Click();

    const bool lives = pet.Timer1.enabled() && pet.Pet.picture() == pet.Standard.picture();
    FUZZ_CHECK(lives == f.dialogs.messages.empty());
    FUZZ_CHECK(lives || f.dialogs.messages.size() == 1);
    if (!lives) return 0;

    pet.Timer2_Timer();
    for (nb::Shape* meter : {&pet.Hungry, &pet.Tired, &pet.Joy, &pet.Healthy})
        FUZZ_CHECK(meter->height() >= 100);
    FUZZ_CHECK(pet.Tired.height() <= 2500);
    pet.Timer1_Timer();
    if (pet.Pet.picture() == pet.Dead.picture()) return 0;

    // Saved again, the pet comes back as it is, or the save says that it failed.
    const QString out = fixture->dir.path() + QStringLiteral("/out.pet");
    QFile::remove(out);
    f.dialogs.messages.clear();
    f.dialogs.files.push_back(out);
    pet.SavePet_Click();
    if (!f.dialogs.messages.empty()) {
        FUZZ_CHECK(f.dialogs.messages.back().text == QStringLiteral("Error Saving File"));
        return 0;
    }
    const std::optional<nb::SavedPetFile> back = nb::readSavedPetFile(out);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->name == pet.PetsName.caption() && back->age == pet.Age.caption());
    FUZZ_CHECK(back->Hungry == pet.Hungry.height() && back->Healthy == pet.Healthy.height());
    FUZZ_CHECK(back->folder == pet.PetDir.caption() && back->soundFlag == pet.Timer4.tag());
    return 0;
}
