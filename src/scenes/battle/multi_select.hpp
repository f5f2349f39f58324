// A leader and a partner from the keeper (position 0) and the party creatures
// (positions 1..N, in slot order), for a melee or a venture. Two chosen, accept on
// a chosen one sets them: the first leads, the second partners. It keeps its
// caller's name in global.Screen and acts by it.
#pragma once

#include <memory>
#include <vector>

#include "game/screen.hpp"
#include "game/team.hpp"
#include "scenes/battle/team_card.hpp"

namespace nubra {

class MultiSelect : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    team::Who who(int64_t position) const;
    int chosen_place(int64_t position) const;  // 0, 1, or -1 when not chosen
    void redraw();
    void accept();
    void cancel();
    void confirm();
    std::vector<int64_t> slots_;   // the listed party slots
    std::vector<int64_t> chosen_;  // positions, in the order chosen
    std::unique_ptr<TeamCard> card_;
};

}  // namespace nubra
