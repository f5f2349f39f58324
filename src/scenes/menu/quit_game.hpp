// The quit-program question; the program ends at once, nothing saved.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class QuitGameScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
