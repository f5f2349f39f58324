// The home services: the shop, the eatery and the quest board. Coming from the
// travel menu the village greets the player first, by day or by night.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class TravelHome : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_menu();
    engine::Sprite* arrival_ = nullptr;
    bool menu_shown_ = false;
};

}  // namespace nubra
