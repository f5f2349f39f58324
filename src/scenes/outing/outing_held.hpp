// The leader's held item on an outing: a splash of the leader showing it off (in a
// venture before the landscape), then a menu to use it, to be given one from the
// pouch, or to put it away into the pouch. One class for both outings
// (scene_melee_held and scene_venture_held).
#pragma once

#include "game/creature_view.hpp"
#include "game/screen.hpp"
#include "scenes/outing/outing_kind.hpp"

namespace nubra {

class OutingHeld : public Screen {
public:
    OutingHeld(Game& g, const OutingKind* kind) : Screen(g), kind_(*kind) {}
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kLeaderX = 66, kLeaderY = 66, kItemX = 114, kItemY = 60;
    static constexpr double kSplashSeconds = 1;

private:
    void end_splash();
    void choose(int64_t entry);
    void use();
    void give();
    void put_back();

    const OutingKind& kind_;
    bool menu_shown_ = false;
    engine::TimerId splash_timer_ = 0;
    engine::Node* splash_ = nullptr;
    engine::Sprite* world_ = nullptr;
    Figure* leader_ = nullptr;
    engine::Sprite* mark_ = nullptr;
};

}  // namespace nubra
