// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QSessionManager>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "PetFrm.h"
#include "Program.h"
#include "Surroundings.h"
#include "Translations.h"
#include "app/media/BuiltinArt.h"
#include "app/media/PulseSound.h"
#include "app/services/DesktopNotifications.h"
#include "app/services/QtServices.h"
#include "app/system/EndSignals.h"
#include "app/system/SessionBus.h"
#include "app/ui/WindowWatch.h"

int main(int argc, char* argv[]) {
    // Where the session has no bus, none is started for it; one that is there is asked first, so
    // that it has answered before the first window is built.
    nb::keepFromLaunchingASessionBus();
    nb::sessionBus();
#ifdef __GLIBC__
    // The toolkit's and the sound output's helper threads allocate little; sharing the main
    // arena keeps each of them from holding pages of its own all day.
    mallopt(M_ARENA_MAX, 1);
#endif
    nb::chooseQtPlatform();
    nb::chooseUtf8CharacterType();
    nb::interpretRegularExpressions();
    nb::sendPixelsWithoutSharedMemory();
    nb::keepToolkitOffASilentSessionBus();
    QApplication application(argc, argv);
    nb::makeRoomForFramesOnTheDisplayConnection();
    QApplication::setApplicationName(QStringLiteral("Nestorby"));
    QApplication::setDesktopFileName(QStringLiteral(NESTORBY_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window: windows take their texts when they are made.
    const nb::Translations translations(QLocale::system());
    // The layout was made for these faces; map them to metric-compatible fonts we ship with.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    nb::QtRandom random;
    nb::QtClock clock;
    nb::QtDialogs dialogs;
    nb::QtModal modal;
    nb::PulseSound sound;
    nb::QtShell shell;
    nb::DesktopNotifications notifier;
    const nb::Places places = nb::findPlaces(QApplication::applicationDirPath());
    nb::Services services{
        random, clock, dialogs, modal, sound, shell, notifier, places.programFolder, places.petsFolder};
    nb::Program program(services);
    QApplication::setWindowIcon(nb::programIcon());
    nb::PetFrm& pet = program.petFrm();
    notifier.chosen = [&pet] { pet.bringBack(); };
    pet.show();
    // However the program is made to end but by its exit button, the living pet is saved first:
    // a main window destroyed from outside ends the program as closing it does, and so do a
    // shutdown's SIGTERM, a closed terminal's SIGHUP and Ctrl+C.
    nb::WindowWatch watch(*pet.widget(), [&pet] { pet.EndFromOutside(); });
    application.installNativeEventFilter(&watch);
    const nb::EndSignals endSignals([&pet](int) { pet.EndFromOutside(); });
    // The session manager asks for the data before a logout, and at its checkpoints, after which
    // the session goes on; a logout itself ends the program afterwards, at the session
    // manager's word.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&pet](QSessionManager&) { pet.SaveUnasked(); });
    // Start-up (reading the font configuration, the keyboard map, the first layout) leaves free
    // pages in the middle of the heap.
    nb::releaseUnusedMemorySoon();
    return application.exec();
}
