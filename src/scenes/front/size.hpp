// The window size: four whole multiples of the device. Serves the title settings
// and the in-game settings, told apart by the caller's name, which it keeps.
// The size is applied to the running window only.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SizeScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
};

}  // namespace nubra
