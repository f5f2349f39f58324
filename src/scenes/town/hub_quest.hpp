// The quest board: ten offers, one at a time, with the quest kind's picture, the
// rank and the target. Accept takes the offer to the acceptance screen while a
// quest slot is free; an offer taken is drawn anew when the board comes back.
#pragma once

#include <memory>

#include "game/screen.hpp"
#include "scenes/town/quest_card.hpp"

namespace nubra {

class HubQuest : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    void move(int64_t by);
    std::unique_ptr<QuestCard> card_;
};

}  // namespace nubra
