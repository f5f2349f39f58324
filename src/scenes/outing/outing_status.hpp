// The outing's status pages, one at a time, left and right: in a melee the raid's
// progress, the leader and the partner; in a venture the area with its weather and
// zone, the running quest, the leader and the partner. Cancel goes back to the
// outing's menu. One class for both outings (scene_melee_status and
// scene_venture_status).
#pragma once

#include <memory>
#include <vector>

#include "game/narrow_label.hpp"
#include "game/screen.hpp"
#include "scenes/outing/member_card.hpp"
#include "scenes/outing/outing_kind.hpp"

namespace nubra {

class OutingStatus : public Screen {
public:
    OutingStatus(Game& g, const OutingKind* kind) : Screen(g), kind_(*kind) {}
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr int kWeathers = 6;    // frames of the weather picture
    static constexpr int kQuestKinds = 8;  // frames of the quest kinds' picture

private:
    engine::Node& page(const char* name);
    void raid_page();
    void area_page();
    void quest_page();
    void member_page(const char* role);
    void show_page();

    const OutingKind& kind_;
    std::vector<engine::Node*> pages_;
    std::vector<std::unique_ptr<MemberCard>> cards_;
};

}  // namespace nubra
