#pragma once
// Memory: find the pairs among nine cards.
#include "games/GameForm.h"

namespace nb {

class HuntFrm : public GameForm {
public:
    explicit HuntFrm(Program& app);
    ControlArray<Image> Food, Foo;
    Image Up, Down;
    Timer TmrDelay;

    void Clos_Click() override;
    void SetUp();  // run by the launch procedure between the title card and the game
};

}  // namespace nb
