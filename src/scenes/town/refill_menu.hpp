// The care supplies the shop refills: food, medicine and bandages, with the
// amount held of the one under the cursor. Accept hands the supply over in a
// selection cell.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class RefillMenu : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_own();
    engine::Label* own_ = nullptr;
};

}  // namespace nubra
