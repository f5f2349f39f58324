// The system menu's quit menu: back to the title, or end the program.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class MenuQuitScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
