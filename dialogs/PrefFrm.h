// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preferences: pauses between sounds and moves, and whether sounds play.
#include <QCoreApplication>

#include "app/ui/CheckBox.h"
#include "app/ui/Controls.h"
#include "app/ui/Form.h"
#include "app/ui/ScrollBar.h"

namespace nb {

class Program;

class PrefFrm : public Form {
    Q_DECLARE_TR_FUNCTIONS(PrefFrm)

public:
    explicit PrefFrm(Program& app);
    Program& app;

    Label Label1{this};
    Label SoundMin{this};
    ScrollBar Smin{this, 10, 1, 1};
    Label Label3{this};
    Label SoundMax{this};
    ScrollBar Smax{this, 20, 2, 5};
    Label Label5{this};
    Label Label2{this};
    Label AnimateMin{this};
    ScrollBar Amin{this, 10, 1, 1};
    Label Label6{this};
    Label AnimateMax{this};
    ScrollBar Amax{this, 20, 2, 5};
    Label Label8{this};
    CheckBox Sound{this, tr("Play Sounds")};
    CommandButton Command1{this, tr("OK")};

    // Only OK closes the dialog.
    bool Form_QueryUnload() override { return true; }
    void Smin_Change();
    void Smax_Change();
    void Amin_Change();
    void Amax_Change();
    void Command1_Click();
};

}  // namespace nb
