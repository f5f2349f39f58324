// The leader eats or uses an item on an outing: its page with the item, the score
// of a food or drink against its species, a small change of its outing energy with
// a reaction, then back to the outing's menu. No key is read. One class for both
// outings (scene_melee_useitem and scene_venture_useitem).
#pragma once

#include <memory>

#include "game/screen.hpp"
#include "scenes/outing/member_card.hpp"
#include "scenes/outing/outing_kind.hpp"

namespace nubra {

class OutingUseitem : public Screen {
public:
    OutingUseitem(Game& g, const OutingKind* kind) : Screen(g), kind_(*kind) {}
    void enter() override;

    static constexpr double kItemX = 134, kItemY = 60;

private:
    const OutingKind& kind_;
    std::unique_ptr<MemberCard> card_;
};

}  // namespace nubra
