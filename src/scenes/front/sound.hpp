// The title settings' sound menu: music, effects.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SoundScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
