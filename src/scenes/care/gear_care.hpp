// The care menu: a ration, a medicine or a bandage for the active creature, each
// after its obedience roll; it shows how much of the supply under the cursor the
// player owns.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class GearCare : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_supply();
    void accept();
    engine::Label* own_ = nullptr;
};

}  // namespace nubra
