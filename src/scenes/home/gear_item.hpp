// The item menu: the stock or the pouch, each opened on the inventory screen when
// it holds a stack.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class GearItem : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
