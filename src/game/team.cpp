/*
 * Decides who may lead, copies the chosen keeper or creature into outing and battle records, and
 * judges whether the team has the action an area demands. Both record writers take species, gender
 * and form from looks(), so the records hold a copy as of the time of selection. entry_refusal()
 * later works from the outing records alone, so set_member() has to have written them first. Its
 * answer is the subject that refusal_who() puts into words.
 */
#include "game/team.hpp"

#include "game/global.hpp"
#include "game/home_life.hpp"
#include "game/party.hpp"

namespace nubra::team {

bool keeper_may_lead(Global& g) { return g.N()["Player"]["isAvailable"].b(); }

bool creature_may_lead(Global& g, int64_t slot) {
    // Slots count from 1, so both 0 and the -1 that active() gives for no creature are refused
    // before the party is read.
    if (slot < 1 || slot > kPartySlots) return false;
    Ref core = g.N()["Party"][Key(slot)]["Core"];
    return core["Species"].i() != -1 && core["isAvailable"].b() && core["isActionable"].b();
}

bool may_lead(Global& g, Who who) { return who.keeper ? keeper_may_lead(g) : creature_may_lead(g, who.slot); }

int64_t active(Global& g) { return home::active_slot(g); }

namespace {

// The keeper's fields lie directly under Player, a creature's one level deeper under Core. The
// slot is not checked here, so callers must pass a real one.
Ref record_of(Global& g, Who who) { return who.keeper ? g.N()["Player"] : g.N()["Party"][Key(who.slot)]["Core"]; }

}  // namespace

std::string nickname(Global& g, Who who) { return record_of(g, who)["Nickname"].s(); }

Look looks(Global& g, Who who) {
    Ref r = record_of(g, who);
    return Look::of(r);
}

void set_member(Global& g, const char* role, Who who, bool abilities) {
    // Anything but a dict is replaced by an empty one first, so that the record below has
    // somewhere to be written.
    if (!g.TempData.is_dict()) g.TempData = Value(Dict{});
    Ref m = g.temp()["Party"][role];
    const Look l = looks(g, who);
    m["Type"].set(who.keeper ? "Player" : "Party");
    // Written for a creature only, so Type has to be consulted before Slot is relied on.
    if (!who.keeper) m["Slot"].set(who.slot);
    m["Species"].set(l.species);
    m["Gender"].set(l.gender);
    m["Form"].set(l.form);
    if (abilities) {
        const Table& sp = g.table("species");
        // A species missing from the table gets -1 for both abilities instead of a lookup.
        const bool known = sp.has_row(l.species);
        m["Ability1"].set(known ? home::ability_id(sp.cell(l.species, "Ability1ID")) : int64_t(-1));
        m["Ability2"].set(known ? home::ability_id(sp.cell(l.species, "Ability2ID")) : int64_t(-1));
    }
    // The string_view makes this a comparison of text; comparing the bare pointers would compare
    // addresses.
    if (std::string_view(role) == "Partner") m["isSet"].set(true);
}

void set_battler(Global& g, int64_t battler, Who who) {
    Ref b = g.battlers()[Key(battler)];
    const Look l = looks(g, who);
    b["Type"].set(who.keeper ? "Player" : "Party");
    b["Species"].set(l.species);
    b["Gender"].set(l.gender);
    b["Form"].set(l.form);
    if (!who.keeper) b["Slot"].set(who.slot);
}

bool can_enter(Global& g, int64_t species, const std::string& ability) {
    const Table& sp = g.table("species");
    if (!sp.has_row(species)) return false;
    auto holds = [&](const char* column) {
        const Value& v = sp.cell(species, column);
        return v.is_text() && v.s() == ability;
    };
    // Either action is enough; the match is exact, including case.
    return holds("Action1") || holds("Action2");
}

std::string entry_refusal(Global& g) {
    Ref venture = g.temp();
    const std::string& ability = venture["EntryAbility"].s();
    // A dash or a value that is not text means the area asks for nothing, so any team may enter.
    if (ability == "-" || !venture["EntryAbility"].get().is_text()) return "";
    Ref party = venture["Party"];
    const bool leader = can_enter(g, party["Leader"]["Species"].i(), ability);
    // Without a partner only the leader counts, and the refusal is "solo" rather than "leader".
    if (!party["Partner"]["isSet"].b()) return leader ? "" : "solo";
    const bool partner = can_enter(g, party["Partner"]["Species"].i(), ability);
    if (leader && partner) return "";
    if (leader) return "partner";
    if (partner) return "leader";
    return "both";
}

std::string refusal_who(const std::string& subject, int64_t leader_gender, int64_t partner_gender) {
    if (subject == "both") return "They can't";
    // "solo" and "leader" both fall to the leader's gender.
    const int64_t gender = subject == "partner" ? partner_gender : leader_gender;
    return gender == 1 ? "He can't" : "She can't";
}

std::string refusal_what(const std::string& ability) {
    if (ability == "Dig") return "burrow!";
    if (ability == "Swim") return "swim!";
    if (ability == "Fly") return "fly!";
    if (ability == "Slide") return "coast";
    if (ability == "Scale") return "climb!";
    return "do that!";
}

}  // namespace nubra::team
