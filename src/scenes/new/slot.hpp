// The first step of a new game: which save slot it goes to.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SlotScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
