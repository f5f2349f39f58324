// The load question: reads the current slot back over the game in play.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class DataLoadScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
