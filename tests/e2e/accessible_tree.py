#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the running program's accessible tree from the AT-SPI registry, as a screen reader does.

accessible_tree.py PID LANGUAGE

Waits (up to 30 s) for the application with that process id to show its main window on the
accessibility bus, prints the window's children (role, name, value), and exits non-zero unless
the four care buttons are push buttons and the four needs meters progress bars with a value
from 0 to 100, all under their names in LANGUAGE ("en", or a language of the program's
translations such as "de").
"""
import os
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

BUTTONS = ["Food", "Sleep", "Happiness", "Health"]
METERS = ["Food meter", "Rest meter", "Happiness meter", "Health meter"]
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def expected_names(language):
    """The buttons' and meters' names as the main window gives them in LANGUAGE: its translations
    in translations/nestorby_LANGUAGE.ts, and the English where there are none."""
    translated = {}
    path = os.path.join(TRANSLATIONS, f"nestorby_{language}.ts")
    if language != "en" and os.path.exists(path):
        for context in ElementTree.parse(path).getroot().iter("context"):
            if context.findtext("name") != "PetFrm":
                continue
            for message in context.iter("message"):
                if message.findtext("translation"):
                    translated[message.findtext("source")] = message.findtext("translation")
    return ([translated.get(n, n) for n in BUTTONS], [translated.get(n, n) for n in METERS])


def main_window(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for window in app:
            if window is not None and window.name == "Nestorby":
                return window
    return None


def children(window):
    found = []
    for child in window:
        if child is None:
            continue
        value = None
        try:
            value = child.queryValue().currentValue
        except NotImplementedError:
            pass
        found.append((child.getRole(), child.getRoleName(), child.name, value))
    return found


def main():
    pid, language = int(sys.argv[1]), sys.argv[2]
    buttons, meters = expected_names(language)
    end = time.monotonic() + 30
    seen = []
    while time.monotonic() < end:
        window = main_window(pid)
        if window is not None:
            seen = children(window)
            names = {name for _, _, name, _ in seen}
            if all(n in names for n in buttons + meters):
                break
        time.sleep(0.2)
    for _, role_name, name, value in seen:
        print(f"{role_name:14} {name!r}" + ("" if value is None else f" = {value:g}"))
    if not seen:
        print("the program's main window did not appear on the accessibility bus")
        return 1
    faults = []
    # Roles are compared by their number: the names the library prints for them differ between
    # releases (a push button is "push button" in at-spi2-core 2.46, "button" in 2.56).
    by_name = {name: (role, role_name, value) for role, role_name, name, value in seen}
    for name in buttons:
        role, role_name, _ = by_name.get(name, (None, None, None))
        if role != pyatspi.ROLE_PUSH_BUTTON:
            faults.append(f"care button {name!r}: {role_name or 'missing'}")
    for name in meters:
        role, role_name, value = by_name.get(name, (None, None, None))
        if role != pyatspi.ROLE_PROGRESS_BAR or value is None or not 0 <= value <= 100:
            faults.append(f"meter {name!r}: {role_name or 'missing'}, value {value}")
    for fault in faults:
        print("FAULT", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
