// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Owns every window of the program. A window is made at its first use and afterwards only
// hidden and shown, so its controls keep their values between uses.
#include <memory>

#include "app/services/Services.h"

namespace nb {

class PetFrm;
class StatusBar;
class DatDialog;
class NewName;
class frmSplash;
class FeedFrm;
class PacFrm;
class WhackFrm;
class MazeFrm;
class ZapFrm;
class FlyFrm;
class HuntFrm;
class frmAbout;
class frmAboutPet;
class PrefFrm;

class Program {
public:
    explicit Program(Services& services);
    ~Program();

    Services& services;

    PetFrm& petFrm();
    StatusBar& statusBar();
    DatDialog& datDialog();
    NewName& newName();
    frmSplash& splash();
    FeedFrm& feedFrm();
    PacFrm& pacFrm();
    WhackFrm& whackFrm();
    MazeFrm& mazeFrm();
    ZapFrm& zapFrm();
    FlyFrm& flyFrm();
    HuntFrm& huntFrm();
    frmAbout& about();
    frmAboutPet& aboutPet();
    PrefFrm& prefFrm();

    // Whether the chooser has been made yet: a failed loading resets it only if it exists, and
    // tests see that a loading never makes it.
    bool hasDatDialog() const { return datDialog_ != nullptr; }

private:
    template <typename F>
    F& get(std::unique_ptr<F>& slot);

    std::unique_ptr<PetFrm> petFrm_;
    std::unique_ptr<StatusBar> statusBar_;
    std::unique_ptr<DatDialog> datDialog_;
    std::unique_ptr<NewName> newName_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<FeedFrm> feedFrm_;
    std::unique_ptr<PacFrm> pacFrm_;
    std::unique_ptr<WhackFrm> whackFrm_;
    std::unique_ptr<MazeFrm> mazeFrm_;
    std::unique_ptr<ZapFrm> zapFrm_;
    std::unique_ptr<FlyFrm> flyFrm_;
    std::unique_ptr<HuntFrm> huntFrm_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<frmAboutPet> aboutPet_;
    std::unique_ptr<PrefFrm> prefFrm_;
};

}  // namespace nb
