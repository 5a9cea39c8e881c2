#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Nestorby team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs an end-to-end script, and once more if it fails. For the runs that keep time with the
# program: on a loaded machine the sound server now and then drops part of its recording, which
# sets the script's clock and the recording's apart, and keys meant for one game tick land in the
# next. A fault of the program fails both runs.
script=$1
shift
bash "$script" "$@" && exit 0
echo "--- the first run failed; running it once more"
exec bash "$script" "$@"
