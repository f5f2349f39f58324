// The title menu: new game, load, settings, extras; cancel asks whether to quit.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class MenuScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
