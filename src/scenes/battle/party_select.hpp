// One party creature, shown one at a time: the trainee and a party opponent in
// training, the creature whose information or records page opens. It keeps its
// caller's name in global.Screen and acts by it.
#pragma once

#include <memory>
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
    void redraw();
    void accept();
    void cancel();
    std::vector<int64_t> slots_;
    std::unique_ptr<TeamCard> card_;
};

}  // namespace nubra
