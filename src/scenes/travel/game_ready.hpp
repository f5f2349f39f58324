// The departure: the chosen team stands ready; accept checks that it may enter
// the venture's area, hands the members' held items to the outing and sets out
// three seconds later (a melee sets out at once). It keeps its caller's name.
#pragma once

#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class GameReady : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void set_out(std::string_view first_screen);
    void cancel();
    engine::Sprite* member_sprite(const char* role, double x, const char* name);
    bool melee_ = false;
    bool leaving_ = false;  // accepted: the team is on its way, buttons do nothing
    engine::Sprite* leader_ = nullptr;
    engine::Sprite* partner_ = nullptr;
};

}  // namespace nubra
