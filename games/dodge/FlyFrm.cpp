#include "FlyFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

FlyFrm::FlyFrm(Program& program)
    : GameForm(program, 3240, 4890), Block(1, 5, [this](int) { return std::make_unique<Image>(this); }) {
    const int lefts[6] = {0, 0, 825, 1650, 2475, 2475};
    for (int i = 1; i <= 5; ++i) Block(i).setBounds(lefts[i], -765, 765, 765);
    Dragon.setBounds(825, 4125, 690, 690);
    Clicks.setBounds(0, 0, 3240, 4890);
    Timer1.setInterval(25);
    setUpClose(2880, 0);
}

void FlyFrm::Clos_Click() {
    Timer1.setEnabled(false);
    SetCompletion(QStringLiteral("0"));
    for (int i = 1; i <= 5; ++i) Block(i).setTop(-765);
    Dragon.setLeft(825);
    Dragon.setTag(QString());
    hide();
}

void FlyFrm::SetUp() { Timer1.setTag(QStringLiteral("0")); }

}  // namespace nb
