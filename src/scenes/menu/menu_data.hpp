// The system menu's data menu: save the game, or read the current slot back.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class MenuDataScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
