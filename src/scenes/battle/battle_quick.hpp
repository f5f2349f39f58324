// The quick battle: the foe on the left, the own side on the right, trading one
// attack at a time with no input from the player until one of them falls; then the
// pay-out and the exit by the battle's mode (the caller's name in global.Screen).
#pragma once

#include <memory>

#include "game/battle.hpp"
#include "game/screen.hpp"

namespace nubra {

class BattleQuick : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    // The battle plays by itself: every button is ignored.
    void input(const engine::InputEvent&) override {}

    // Where things stand on the screen (centres, in screen pixels).
    static constexpr double kFoeX = 51;
    static constexpr double kOwnX = 116;
    static constexpr double kFighterY = 70;
    static constexpr double kShotY = 68;

private:
    void build();
    void intro();
    void attack(int side);
    void resolve(int side);
    void close(int side);
    void finish();
    void leave(const battle::Exit& exit);

    Figure& fighter(int side) { return side == battle::kFoe ? *foe_ : *own_; }
    // Shows pose `p` of a battler's gender row (and stops its animation).
    void pose(int side, int p);
    void redraw_bars();

    std::unique_ptr<battle::QuickBattle> battle_;
    engine::Sprite* splash_ = nullptr;
    engine::Sprite* ok_ = nullptr;
    engine::Sprite* field_ = nullptr;
    engine::Sprite* hit_ = nullptr;
    Figure* foe_ = nullptr;
    Figure* own_ = nullptr;
    engine::Sprite* shot_ = nullptr;
    engine::Sprite* foe_bar_ = nullptr;
    engine::Sprite* own_bar_ = nullptr;
};

}  // namespace nubra
