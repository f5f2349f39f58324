// The in-game sound menu: music, effects.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SetupSoundScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
