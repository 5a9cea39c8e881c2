// SPDX-FileCopyrightText: 2026 The Nestorby team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A living, awake pet of the test character, as creating a pet and hatching leave it: its
// timers running, its care buttons enabled, standing.
#include <array>

#include "app/PetFrm.h"
#include "support/FakeServices.h"

namespace nb::test {

struct LivingPet : Fixture {
    // Without a character the picture bank stays empty, which the life clock does not need.
    explicit LivingPet(int age = 10, bool withCharacter = true) {
        PetFrm& p = pet();
        if (withCharacter) {
            writeCharacter(folder());
            loaded = loadCharacter(*this, folder());
            EXPECT_TRUE(loaded);
        } else {
            // Pictures of their own, so that "shows the dead picture" means something.
            p.Standard.setPicture(Picture(QPixmap(4, 4)));
            p.Dead.setPicture(Picture(QPixmap(5, 5)));
        }
        p.Age.setCaption(QString::number(age));
        p.Sleep.setPicture(p.sleepn.picture());
        p.setAsleep(false);
        p.Pet.setPicture(p.Standard.picture());
        // An egg's care buttons stay off until it hatches.
        for (Image* b : {&p.Food, &p.Sleep, &p.Happy, &p.Health}) b->setEnabled(age > 0);
        p.StartLife();
    }
    QString folder() const { return dir.path() + QStringLiteral("/Testy"); }
    QString path(const char* name) const {
        return folder() + QStringLiteral("/") + QString::fromLatin1(name);
    }

    void setMeters(int food, int rest, int joy, int health) {
        pet().Hungry.setHeight(food);
        pet().Tired.setHeight(rest);
        pet().Joy.setHeight(joy);
        pet().Healthy.setHeight(health);
    }
    std::array<int, 4> meters() {
        return {pet().Hungry.height(), pet().Tired.height(), pet().Joy.height(), pet().Healthy.height()};
    }
    std::array<bool, 4> timers() {
        PetFrm& p = pet();
        return {p.Timer1.enabled(), p.Timer2.enabled(), p.Timer3.enabled(), p.Timer4.enabled()};
    }
    bool loaded = false;
};

}  // namespace nb::test
