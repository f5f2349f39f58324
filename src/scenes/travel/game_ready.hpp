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
    // Who leaves the team here: the outing's first screen and the way back.
    struct Outing {
        std::string_view caller;
        bool venture;  // the area's entry ability is checked; a quest's goes back to the quests
        std::string_view first_screen;
        std::string_view back_name;
        std::string_view back_to;
    };
    static const Outing kOutings[];

    void set_out(std::string_view first_screen);
    void cancel();
    Figure* member_sprite(bool partner, double x, const char* name);
    const Outing* outing_ = nullptr;
    bool leaving_ = false;  // accepted: the team is on its way, buttons do nothing
    Figure* leader_ = nullptr;
    Figure* partner_ = nullptr;
};

}  // namespace nubra
