// The choice of who fights, when the partner can: the leader or the partner (who
// then takes the lead) goes into the quick battle. In a venture the same choice
// also switches leader and partner from the venture menu. One class for the melee
// (scene_melee_select) and the venture (scene_venture_select, scene_venture_switch);
// the venture's mode is the name found.
#pragma once

#include <memory>

#include "game/screen.hpp"
#include "scenes/outing/member_card.hpp"
#include "scenes/outing/outing_kind.hpp"

namespace nubra {

class OutingSelect : public Screen {
public:
    OutingSelect(Game& g, const OutingKind* kind) : Screen(g), kind_(*kind) {}
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // A fight of the melee or of a venture's encounter or boss; or the venture
    // menu's switch of leader and partner.
    enum class Mode { Melee, Encounter, Boss, Switch };
    static constexpr double kBoxX[2] = {52, 128};
    static constexpr double kCreatureY = 54, kNameY = 78, kBarY = 92;

private:
    void pick(int64_t who);
    void fight();

    const OutingKind& kind_;
    Mode mode_ = Mode::Melee;
    engine::Sprite* selector_ = nullptr;
};

}  // namespace nubra
