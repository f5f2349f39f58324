// The player's quests, one at a time in slot order: the kind's picture, the
// target and the list arrows. Accept opens the chosen quest's menu.
#pragma once

#include <memory>
#include <vector>

#include "game/screen.hpp"
#include "scenes/town/quest_card.hpp"

namespace nubra {

class QuestList : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    void move(int64_t by);
    std::vector<int64_t> slots_;  // the taken slots, ascending, as found on entry
    std::unique_ptr<QuestCard> card_;
};

}  // namespace nubra
