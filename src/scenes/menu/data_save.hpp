// The save question: writes the game to the current slot.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class DataSaveScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
