#include "HuntFrm.h"

#include "app/PetFrm.h"
#include "app/Program.h"

namespace nb {

HuntFrm::HuntFrm(Program& program)
    : GameForm(program, 3765, 3765),
      Food(0, 8, [this](int) { return std::make_unique<Image>(this, true); }),
      Foo(0, 8, [this](int) { return std::make_unique<Image>(this); }) {
    const int faceLeft[3] = {135, 1410, 2680};
    const int faceTop[3] = {120, 1395, 2670};
    for (int i = 0; i <= 8; ++i) {
        const int c = i % 3, r = i / 3;
        Food(i).setBounds(1275 * c, 1275 * r, 1215, 1215);
        Foo(i).setBounds(faceLeft[c], faceTop[r], 900, 900);
        Foo(i).setVisible(false);
    }
    TmrDelay.setInterval(500);
    setUpClose(3405, 0);
}

void HuntFrm::Clos_Click() {
    SetCompletion(QStringLiteral("0"));
    for (int i = 0; i <= 8; ++i) Food(i).setVisible(true);
    hide();
}

void HuntFrm::SetUp() {}

}  // namespace nb
