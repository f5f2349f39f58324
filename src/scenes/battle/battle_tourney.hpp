// The tourney screen: before the first round the list of tourneys, browsed one or
// ten rows at a time, each shown with its first opponent, number and title; between
// rounds the next opponent with its name and the opponents left. Accept fights the
// round in the quick battle; cancel gives the tourney up.
#pragma once

#include <memory>

#include "game/list_arrows.hpp"
#include "game/narrow_label.hpp"
#include "game/screen.hpp"

namespace nubra {

class BattleTourney : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // Where things stand (screen pixels): the opponent's box, the values beside it.
    static constexpr double kOpponentX = 42, kOpponentY = 52;
    static constexpr double kValueX = 140;
    static constexpr double kLevelY = 30, kCountY = 48;
    static constexpr double kTargetY = 92;

private:
    int64_t round() const;
    void redraw();
    void fight();

    Figure* opponent_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* count_ = nullptr;
    NarrowLabel* target_ = nullptr;
    std::unique_ptr<ListPlace> place_;
};

}  // namespace nubra
