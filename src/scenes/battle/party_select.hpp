// One party creature, shown one at a time: the trainee and a party opponent in
// training, the creature whose information or records page opens. It keeps its
// caller's name in global.Screen and acts by it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/screen.hpp"
#include "scenes/battle/team_card.hpp"

namespace nubra {

class PartySelect : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // Who opens the list: what choosing a creature does, and the way back.
    struct Caller {
        std::string_view caller;
        void (PartySelect::*choose)(int64_t slot);
        std::string_view back_name;  // written on the way back; empty keeps the caller's
        std::string_view back_to;
    };
    static const Caller kCallers[];

    void redraw();
    void accept();
    void cancel();
    void choose_trainee(int64_t slot);
    void choose_opponent(int64_t slot);
    void open_profile(int64_t slot);
    void open_records(int64_t slot);
    std::vector<int64_t> slots_;
    std::unique_ptr<TeamCard> card_;
};

}  // namespace nubra
