// The raid choice: the raids one at a time with their title, rank and recommended
// level, browsed one or ten at a time. Accept takes the raid to the departure;
// cancel goes back to the battle menu.
#pragma once

#include <memory>

#include "game/list_arrows.hpp"
#include "game/narrow_label.hpp"
#include "game/screen.hpp"

namespace nubra {

class BattleMelee : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kTitleY = 40, kValueX = 112, kRankY = 60, kLevelY = 76;

private:
    void redraw();
    void accept();

    NarrowLabel* title_ = nullptr;
    engine::Label* rank_ = nullptr;
    engine::Label* level_ = nullptr;
    std::unique_ptr<ListPlace> place_;
};

}  // namespace nubra
