// Who goes on an outing or into a fight: whether the keeper or a creature may
// lead, the member and battler records that team selection writes, and whether a
// venture's team may enter its area.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "game/creature_view.hpp"

namespace nubra {

class Global;

namespace team {

// One of the team: the keeper, or the creature in a party slot.
struct Who {
    bool keeper = true;
    int64_t slot = 0;  // the party slot when not the keeper
    static Who Keeper() { return {}; }
    static Who Creature(int64_t slot) { return {false, slot}; }
};

// The keeper leads when at home; a creature when it is there, available and
// actionable. A slot that holds no creature may not lead.
bool keeper_may_lead(Global& g);
bool creature_may_lead(Global& g, int64_t slot);
bool may_lead(Global& g, Who who);
// The active creature's slot, or -1 when there is none.
int64_t active(Global& g);

// The nickname of one of the team.
std::string nickname(Global& g, Who who);
// Species, gender and form of one of the team.
Look looks(Global& g, Who who);

// Writes `who` into an outing member record (Leader or Partner of TempData's
// Party): Type, Slot for a creature, Species, Gender, Form, and the species'
// abilities when asked; a partner is marked set.
void set_member(Global& g, const char* role, Who who, bool abilities);
// Writes `who` into battler 0 (the foe) or 1 (the own side) of the battler pair.
void set_battler(Global& g, int64_t battler, Who who);

// A species' two actions hold the entry ability.
bool can_enter(Global& g, int64_t species, const std::string& ability);
// Whether the venture's team may set out: "" when it may, else the one who
// cannot ("solo", "leader", "partner" or "both").
std::string entry_refusal(Global& g);
// The refusal's two lines: who cannot, by gender; what, by the ability.
std::string refusal_who(const std::string& subject, int64_t leader_gender, int64_t partner_gender);
std::string refusal_what(const std::string& ability);

}  // namespace team
}  // namespace nubra
