// The upgrade's question: yes takes the upgrade's price (10000) and evolves the
// creature; with less money it is refused. No goes back to the choice.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class UpgradeYn : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
