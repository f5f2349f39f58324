// The outing's scratch record (a venture's or a melee's) as the screens read it:
// the team, the creature met, how the outing ends; and the selection cells by what
// they hand from one screen to the next.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "game/creature_view.hpp"
#include "game/global.hpp"

namespace nubra {

class OutingView {
public:
    explicit OutingView(Global& g) : t_(g.temp()) {}

    Ref record() const { return t_; }
    Ref party() const { return t_["Party"]; }
    Ref leader() const { return party()["Leader"]; }
    Ref partner() const { return party()["Partner"]; }
    Ref member(bool is_partner) const { return is_partner ? partner() : leader(); }
    // The partner is on the team (a team of one leaves it unset).
    bool has_partner() const { return partner()["isSet"].b(); }
    // The creature met: a venture's encounter, a melee's foe of the wave.
    Ref encounter() const { return t_["Encounter"]; }
    Look encounter_look() const { return Look::of(encounter()); }
    // The encounter came in from outside the area (it may be recruited, not hatched).
    bool invader() const { return encounter()["Type"].s() == "Invader"; }
    Ref encounter_alt() const { return encounter()["Alt"]; }
    Ref encounter_item() const { return encounter()["Item"]; }  // a venture's item zone
    Ref recruitable() const { return encounter()["isRecruitable"]; }
    Look leader_look() const { return Look::of(leader()); }
    // A member's energy (0..100) and held stack.
    static Ref energy(const Ref& member) { return member["Energy"]; }
    static Ref held(const Ref& member) { return member["HeldItem"]; }
    // A venture's: whether its lists are drawn, the area and its biome and
    // weather, the zone reached, what the last zone held, the running quest, the
    // ability the area asks to enter, whether its creatures may be recruited.
    Ref set_up() const { return t_["isSet"]; }
    Ref location() const { return t_["Location"]; }
    Ref biome() const { return t_["Biome"]; }
    Ref weather() const { return t_["Weather"]; }
    Ref zone() const { return t_["CurrentZone"]; }
    Ref zone_type() const { return t_["ZoneType"]; }
    Ref quest() const { return t_["Quest"]; }
    Ref quest_status() const { return quest()["Status"]; }  // 1 once the quest's aim is met
    Ref entry_ability() const { return t_["EntryAbility"]; }
    bool has_recruits() const { return t_["hasRecruits"].s() == "TRUE"; }
    // A melee's raid (a row of the raids table).
    Ref raid() const { return t_["ID"]; }
    // How a venture ends when its boss falls: the finish screen's name.
    Ref finish_kind() const { return t_["FinishKind"]; }

private:
    Ref t_;
};

// The two battlers of the next quick battle (0 the foe, 1 the own side) and how
// far a tourney or melee has come.
class Battlers {
public:
    explicit Battlers(Global& g) : b_(g.battlers()) {}
    Ref foe() const { return b_[0]; }
    Ref own() const { return b_[1]; }
    Ref progress() const { return b_["Progress"]; }
    // The foe is `type` ("Tourney", "Melee", "Venture") with this look.
    void set_foe(const char* type, const Look& look) const {
        foe()["Type"].set(type);
        foe()["Species"].set(look.species);
        foe()["Gender"].set(look.gender);
        foe()["Form"].set(look.form);
    }

private:
    Ref b_;
};

// The selection cells by what one screen hands the next. A cell holds one thing at
// a time; which one is the road's business.
class HandOff {
public:
    explicit HandOff(Global& g) : s_(g.selected()) {}

    // The roll-call's list of slots (party, carton, quests, stock, pouch).
    Ref slots() const { return s_[0]; }
    // What was picked from it: a party, carton, quest or stock slot, a species, a supply.
    Ref chosen() const { return s_[0]; }
    // The item, dish or price that goes with the pick; the stock slot of a stack.
    Ref item() const { return s_[1]; }
    Ref price() const { return s_[1]; }
    // Whether the buy or sell screen fills a new slot, an existing stack, a used one.
    Ref mark() const { return s_[2]; }
    // A refusal on the way out: who refused (cell 0) and over what (cell 1).
    Ref refused_by() const { return s_[0]; }
    Ref refused_over() const { return s_[1]; }
    Ref cell(int n) const { return s_[n]; }

private:
    Ref s_;
};

}  // namespace nubra
