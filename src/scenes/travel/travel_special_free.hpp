// The special place of free play: the alternate evolution, the transfer of sealed
// creatures and the special store. The evolution takes only a creature that is
// ready for it by its family, race, species, level and held item.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class TravelSpecialFree : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
