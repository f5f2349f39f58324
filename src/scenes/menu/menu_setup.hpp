// The in-game settings: sound, shell skin, window size.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class MenuSetupScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
