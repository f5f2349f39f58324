/*
 * Runs a venture on the temporary record that start_venture makes. generate copies the area's
 * flags and biome into it, and initialise_lists, which needs that biome, draws the invaders,
 * species, finds and zones. During the walk, step counts down inside an empty zone and progress
 * enters the next one; draw_encounter and draw_item resolve what lies there and set the zone back
 * to Empty, so that walking can go on. At the ending zone finish_kind stores the result,
 * outcome_of interprets it, and finish pays it out. quit leaves early with neither shares nor
 * quest pay.
 */
#include "game/venture.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/outing.hpp"
#include "game/quests.hpp"
#include "game/rewards.hpp"

namespace nubra::venture {

using namespace ops;

namespace {

// The invaders that a region adds in its biomes.
constexpr int64_t kNtscTired = 59, kNtscNight = 60, kNtscPair = 82, kNtscPicnic = 83;
constexpr int64_t kPalFresh = 17, kPalDay = 18, kPalFeast = 34, kPalLoner = 33;

std::string list_text(const List& l) {
    std::string s = "[";
    for (size_t i = 0; i < l.size(); ++i) {
        if (i) s += ", ";
        s += std::to_string(l[i].i());
    }
    return s + "]";
}

List to_list(const std::vector<int64_t>& ids) {
    List l;
    l.reserve(ids.size());
    for (int64_t id : ids) l.emplace_back(id);
    return l;
}

bool has_id(const Value& list, int64_t id) {
    for (const Value& v : list.list())
        if (v.i() == id) return true;
    return false;
}

Ref temp(Global& g, const char* key) { return g.temp()[key]; }

double energy(Ref member) { return member["Energy"].r(); }

bool holds_food(Global& g, Ref member) {
    const int64_t item = stack_item(member["HeldItem"].get());
    // -1 stands for an empty hand.
    if (item == -1) return false;
    const Table& items = g.table("items");
    return items.has_row(item) && items.cell(item, "Type").s() == "Food";
}

// Energy goes down by `amount` and stops at 0; a real stays real.
void drain(Ref member, double amount) {
    // The stored type picks the arithmetic: a whole 5 drained by 2 becomes a whole 3, and a whole
    // 1 becomes 0.
    Value& e = member["Energy"].mut();
    if (e.is_real())
        e = std::max(0.0, e.r() - amount);
    else
        e = std::max<int64_t>(0, ops::sat_sub(e.i(), Value(amount).i()));
}

const Value& species_row(const Global& g, int64_t species) {
    const Table& sp = g.table("species");
    // An unknown species gives the nil value instead of a row.
    return sp.has_row(species) ? sp.row(species) : Value::nil();
}

// NTSC's tired walker and PAL's fresh one: the two invaders whose condition
// changes with the team's energy during the walk.
bool tired_team(Global& g) {
    if (!with_partner(g)) return energy(leader(g)) < 60;
    // Both members must be below the mark. A leader at 50 with a partner at 70 is neither tired
    // nor fresh, and nor is a lone leader at exactly 60.
    return energy(leader(g)) < 60 && energy(partner(g)) < 60;
}

bool fresh_team(Global& g) {
    if (!with_partner(g)) return energy(leader(g)) > 60;
    return energy(leader(g)) > 60 && energy(partner(g)) > 60;
}

int64_t pick_from(Random& r, const std::vector<int64_t>& ids) {
    // `ids` must not be empty, or the upper bound would be -1; both callers test their pool first.
    // An id listed twice is twice as likely to be picked.
    return ids[static_cast<size_t>(r.range(0, static_cast<int64_t>(ids.size()) - 1))];
}

}  // namespace

// ---------------------------------------------------------------- the team

bool has_ability(Ref member, int64_t ability) {
    return member["Ability1"].i() == ability || member["Ability2"].i() == ability;
}

Ref leader(const Global& g) { return g.temp()["Party"]["Leader"]; }
Ref partner(const Global& g) { return g.temp()["Party"]["Partner"]; }

bool leader_has(const Global& g, int64_t ability) { return has_ability(leader(g), ability); }

bool team_has(const Global& g, int64_t ability) {
    return has_ability(leader(g), ability) || has_ability(partner(g), ability);
}

bool with_partner(const Global& g) { return partner(g)["isSet"].b(); }

bool partner_can_fight(const Global& g) { return with_partner(g) && energy(partner(g)) > 0; }

bool quest_active(const Global& g) { return g.temp()["Quest"]["isActive"].b(); }

const Value* running_quest(Global& g) {
    if (!quest_active(g)) return nullptr;
    const Value& slot = g.temp()["Quest"]["Slot"].get();
    // A slot out of range is treated as if no quest ran, so callers have to test for null even
    // while quest_active is true.
    if (!whole(slot) || slot.i() < 1 || slot.i() > 5) {
        console().err("venture: the quest slot " + shown(slot) + " is no quest slot (1 to 5); no quest runs");
        return nullptr;
    }
    return &g.N()["Quests"][Key(slot.i())].get();
}

int64_t running_quest_kind(Global& g) {
    const Value* q = running_quest(g);
    return q ? (*q)["ID"].i() : -1;
}

bool night(Global& g) { return g.N()["Time"]["isNight"].b(); }

// Depends on `Location`, which start_venture writes, so the venture record must exist before this
// is called.
const Value& area(const Global& g) { return g.table("areas").row(g.temp()["Location"].i()); }

// ---------------------------------------------------------------- generation

void generate(Global& g) {
    const Value& a = area(g);
    // The flags are kept as the table's text, which is why later tests compare with "TRUE" and
    // "FALSE" rather than read a bool.
    for (const char* flag : {"isDark", "isBoss", "isPopulated", "isUnavoidable", "hasRecruits"})
        temp(g, flag).set(a[flag].s());
    temp(g, "Biome").set(a["BiomeID"].i());
}

// Meant to run once per venture, after generate. Invaders, species and finds are replaced, but the
// encounter and item zones are appended to the lists already in the record, so a second run would
// add to them.
void initialise_lists(Global& g, Random& r) {
    const Value& a = area(g);
    const bool ntsc = g.region() == "NTSC";
    const bool is_night = night(g);
    const int64_t biome = temp(g, "Biome").i();
    auto in_biomes = [biome](int64_t x, int64_t y) { return biome == x || biome == y; };

    // 1. Invaders: the edition's list one time in five, else the region's.
    const int edition_row = g.version() == "Blue" ? 1 : 0;
    // The same data table is read by two different rows: `Invaders` by edition (1 for Blue, else
    // 0) and `RegionalInvaders` by region (0 for NTSC, else 1).
    const int region_row = ntsc ? 0 : 1;
    List invaders = r.range(0, 99) <= 19 ? to_list(id_list(g.data(edition_row)["Invaders"]))
                                         : to_list(id_list(g.data(region_row)["RegionalInvaders"]));

    // 2. The region's extras in its biomes.
    const bool duo = with_partner(g);
    if (ntsc) {
        // The extras join whichever list was drawn above, and they can add up: in biome 5 a tired
        // team at night brings both 59 and 60.
        if (in_biomes(1, 5) && tired_team(g)) invaders.emplace_back(kNtscTired);
        if (in_biomes(5, 8) && is_night) invaders.emplace_back(kNtscNight);
        if (in_biomes(2, 4) && duo && energy(leader(g)) > 0 && energy(partner(g)) > 0) invaders.emplace_back(kNtscPair);
        if (in_biomes(3, 7) && holds_food(g, partner(g))) invaders.emplace_back(kNtscPicnic);
    } else {
        if (in_biomes(1, 8) && fresh_team(g)) invaders.emplace_back(kPalFresh);
        if (in_biomes(3, 7) && !is_night) invaders.emplace_back(kPalDay);
        if (in_biomes(4, 7) && holds_food(g, leader(g)) && holds_food(g, partner(g))) invaders.emplace_back(kPalFeast);
        if (in_biomes(4, 6) && !duo) invaders.emplace_back(kPalLoner);
    }
    temp(g, "Invaders").set(std::move(invaders));

    // 3. Encounter species and zones, where creatures live or the leader finds them anyway.
    if (a["hasRecruits"].s() == "TRUE" || leader_has(g, kAbilityStealth)) {
        // A leader with the stealth ability gets species and zones even where `hasRecruits` is not
        // TRUE, but draw_encounter still makes nothing recruitable there.
        List species = to_list(id_list(a[is_night ? "SpeciesNight" : "SpeciesDay"]));
        console().out(list_text(species));
        temp(g, "Species").set(std::move(species));
        int64_t max = a[is_night ? "MaxNight" : "MaxDay"].i();
        // This can open an area that allows no encounters by itself: a maximum of 0 becomes 3.
        if (leader_has(g, kAbilityForager)) max += 3;
        List& zones = temp(g, "EncounterZones").mut().list_mut();
        // The draws below need a maximum of at least 1. With 4, the first draw always gives one
        // zone, a second follows with chance 3/4, and there are never more than 4. The same zone
        // may be drawn twice, so fewer zones may really hold an encounter.
        if (max < 1) {
            console().err("venture: area " + std::to_string(temp(g, "Location").i()) + " allows " +
                          std::to_string(max) + " encounters; no encounter zones");
        } else {
            // After k zones another follows with the chance (max - k) / max.
            for (int64_t bound = r.range(1, max); int64_t(zones.size()) < bound; bound = r.range(1, max))
                zones.emplace_back(r.range(2, kZones - 1));
        }
    }
    // 4.
    console().out("Encounter Zones: " + list_text(temp(g, "EncounterZones").list()));

    // 5. The item chance.
    int64_t chance = a["ItemChance"].i();
    // The two abilities stack: 15 becomes 60 with both, and 30 would become 120, which the cap
    // below holds at 100.
    if (team_has(g, kAbilityKeenEye)) chance *= 2;
    if (team_has(g, kAbilityForager)) chance *= 2;
    chance = std::min<int64_t>(chance, 100);

    // 6., 7. The finds and where they lie.
    temp(g, "Items").set(to_list(id_list(a["Items"])));
    temp(g, "RareItems").set(to_list(id_list(a["RareItems"])));
    List& item_zones = temp(g, "ItemZones").mut().list_mut();
    // Each zone is rolled once, so this list is in order and has no duplicates. Finds start at
    // zone 3, encounters already at 2.
    for (int64_t zone = 3; zone <= kZones - 1; ++zone)
        if (r.range(1, 100) <= chance) item_zones.emplace_back(zone);

    // 8.
    console().out("Item Zones: " + list_text(temp(g, "ItemZones").list()));
    temp(g, "isSet").set(true);
}

// Energy changes during the walk, so the condition may come true only later. An invader is added
// here but never taken out again, and the has_id test keeps a second copy from raising its odds in
// pick_from.
void recheck_invaders(Global& g) {
    const int64_t biome = temp(g, "Biome").i();
    Ref invaders = temp(g, "Invaders");
    if (g.region() == "NTSC") {
        if ((biome == 1 || biome == 5) && !has_id(invaders.get(), kNtscTired) && tired_team(g))
            invaders.mut().list_mut().emplace_back(kNtscTired);
    } else {
        if ((biome == 1 || biome == 8) && !has_id(invaders.get(), kPalFresh) && fresh_team(g))
            invaders.mut().list_mut().emplace_back(kPalFresh);
    }
}

// ---------------------------------------------------------------- the walk

ZoneKind zone_kind(const Global& g) {
    const std::string& k = g.temp()["ZoneType"].s();
    if (k == "Empty") return ZoneKind::Empty;
    if (k == "Encounter") return ZoneKind::Encounter;
    if (k == "Item") return ZoneKind::Item;
    if (k == "Ending") return ZoneKind::Ending;
    // A text outside the four known ones gives Other, in which step does not count.
    return ZoneKind::Other;
}

bool step(Global& g) {
    if (zone_kind(g) != ZoneKind::Empty) return false;
    Ref steps = temp(g, "Steps");
    int64_t left = steps.i();
    // By day a fleet leader uses up two steps per call, so 10 steps last 5 calls. An odd count can
    // drop from 1 to -1, which is why the end is tested with `<= 0`.
    if (!night(g) && leader_has(g, kAbilityFleet)) --left;
    --left;
    steps.set(left);
    console().out(std::to_string(left));
    // True tells the caller that the zone is used up; progress then refills the steps and moves
    // on.
    return left <= 0;
}

ZoneKind progress(Global& g) {
    temp(g, "Steps").set(kZoneSteps);
    const int64_t zone = ops::sat_add(temp(g, "CurrentZone").i(), 1);
    temp(g, "CurrentZone").set(zone);

    // The rift wears down whoever was not born to it.
    if (temp(g, "Biome").i() == 8) {
        // The drain falls on entering a zone, before its kind is known, so every zone entered in
        // this biome costs 2 energy, empty ones included.
        Ref party = temp(g, "Party");
        auto wear = [&](Ref member) {
            if (species_row(g, member["Species"].i())["isRifted"].s() == "FALSE") drain(member, 2);
        };
        wear(party["Leader"]);
        if (party["Partner"]["isSet"].b()) wear(party["Partner"]);
    }

    const char* kind = "Empty";
    ZoneKind k = ZoneKind::Empty;
    // The order decides a zone that is on both lists: the encounter wins and the find is passed
    // over. Both lists stop at kZones - 1, so the ending test can come last.
    if (has_id(temp(g, "EncounterZones").get(), zone)) {
        kind = "Encounter", k = ZoneKind::Encounter;
    } else if (has_id(temp(g, "ItemZones").get(), zone)) {
        kind = "Item", k = ZoneKind::Item;
    } else if (zone >= kZones) {
        kind = "Ending", k = ZoneKind::Ending;
    }
    temp(g, "ZoneType").set(kind);
    return k;
}

Meeting draw_encounter(Global& g, Random& r) {
    // Reset before anything can return, so that a skipped or avoided encounter does not leave the
    // zone waiting.
    temp(g, "ZoneType").set("Empty");
    Ref enc = temp(g, "Encounter");
    // Draws 0 to 4 out of 0..99, so 5 % of encounters come from the invaders.
    const bool invader = r.range(0, 99) <= 4;
    const std::vector<int64_t> pool = id_list(temp(g, invader ? "Invaders" : "Species").get());
    if (pool.empty()) {
        console().err(std::string("venture: no ") + (invader ? "invaders" : "creatures") + " to meet in zone " +
                      std::to_string(temp(g, "CurrentZone").i()) + "; the zone is passed");
        return Meeting::Skipped;
    }
    const int64_t species = pick_from(r, pool);
    const Value& row = species_row(g, species);
    enc["Species"].set(species);
    // A species drawn from the invaders still counts as wild when its row says it is not sapient.
    enc["Type"].set(invader && row["isSapient"].s() != "FALSE" ? "Invader" : "Wild");
    enc["Gender"].set(r.range(0, 1));
    enc["Form"].set(1);
    enc["Alt"].set(r.range(0, 1));
    // A rank 3 area has a top of 30, so the level is 21 plus 9 times the draw. It is stored as a
    // real number, without rounding.
    const double top = double(area(g)["Rank"].i()) * 10.0;
    enc["Level"].set((top - 9.0) + 9.0 * r.real());

    const int64_t rank = row["Rank"].i();
    // The rank must be strictly higher; an equal one does not scare the creature off. Both Avoided
    // returns come before `isRecruitable` is written, so that field belongs to this encounter only
    // after Met.
    if (leader_has(g, kAbilityDaunting) && species_row(g, leader(g)["Species"].i())["Rank"].i() > rank)
        return Meeting::Avoided;
    // Draws 20 to 99 avoid the creature, which is 80 % of the meetings.
    if (leader_has(g, kAbilityStealth) && r.range(0, 99) >= 20) return Meeting::Avoided;
    // Rank 3 gives a limit of 35, so 36 of 100 draws pass; from rank 21 on the limit is negative
    // and none does.
    const bool roll = r.range(0, 99) <= ops::sat_sub(41, ops::sat_mul(2, rank));
    enc["isRecruitable"].set(roll && temp(g, "hasRecruits").s() == "TRUE" && row["isObtainable"].s() == "TRUE");
    return Meeting::Met;
}

bool draw_item(Global& g, Random& r) {
    temp(g, "ZoneType").set("Empty");
    const bool rare = r.range(1, 100) <= area(g)["RareItemChance"].i();
    // The choice between rare and common is final: an empty rare list passes the zone instead of
    // falling back to the common finds.
    const std::vector<int64_t> pool = id_list(temp(g, rare ? "RareItems" : "Items").get());
    if (pool.empty()) {
        console().err(std::string("venture: no ") + (rare ? "rare " : "") + "items to find in zone " +
                      std::to_string(temp(g, "CurrentZone").i()) + "; the zone is passed");
        return false;
    }
    temp(g, "Encounter")["Item"].set(pick_from(r, pool));
    return true;
}

std::string finish_kind(Global& g) {
    std::string kind{label::kVentureFinish};
    if (quest_active(g)) {
        Value& status = g.temp()["Quest"]["Status"].mut();
        const Value* q = running_quest(g);
        // Reaching the end is itself what a zone quest asks, provided it names this area. For the
        // other kinds the status counts as it stands, so it must have been set during the walk.
        if (q && (*q)["ID"].i() == kQuestZone && (*q)["Location"].i() == temp(g, "Location").i()) status = 1;
        kind = status.i() == 1 ? label::kVentureQuestOk : label::kVentureQuestNg;
    }
    // Stored as well as returned, because outcome_of reads it back after a boss.
    temp(g, "FinishKind").set(kind);
    return kind;
}

bool generate_boss(Global& g, Random& r) {
    if (temp(g, "isBoss").s() != "TRUE") return false;
    const Value& a = area(g);
    const char* when = night(g) ? "Night" : "Day";
    // The time of day is part of each column name: at night the cells read are BossNight,
    // BossNightGender, BossNightForm and BossNightLevel.
    const std::string boss = std::string("Boss") + when;
    const Value& species = a[boss.c_str()];
    if (!species.is_number()) return false;  // "-": nobody waits at this hour
    Ref enc = temp(g, "Encounter");
    enc["isRecruitable"].set(false);
    enc["Type"].set("Wild");
    enc["Species"].set(species.i());
    const Value& gender = a[(boss + "Gender").c_str()];
    // A gender cell that is not a number leaves the gender to a draw of 0 or 1.
    enc["Gender"].set(gender.is_number() ? gender.i() : r.range(0, 1));
    enc["Form"].set(a[(boss + "Form").c_str()].i());
    enc["Level"].set(a[(boss + "Level").c_str()]);
    return true;
}

// ---------------------------------------------------------------- recruits, eggs and finds

bool recruit_road_open(Global& g) { return !quest_active(g) || running_quest_kind(g) == kQuestEgg; }

bool egg_quest_for(Global& g, int64_t species) {
    const Value* q = running_quest(g);
    // False as well when no quest runs, since running_quest then gives null.
    return q && (*q)["ID"].i() == kQuestEgg && (*q)["Target"].i() == species;
}

int64_t free_carton_slot(Global& g) {
    // An ID of -1 marks a free place; with all ten taken the result is -1.
    for (int64_t s = 1; s <= 10; ++s)
        if (g.N()["Carton"][Key(s)]["ID"].i() == -1) return s;
    return -1;
}

bool keep_egg(Global& g, int64_t species) {
    // The species is checked before a place is sought, so an unknown one is reported, while a full
    // carton only returns false.
    if (!g.table("species").has_row(species)) {
        console().err("venture: the egg's species " + std::to_string(species) +
                      " is not in the species table; no egg is kept");
        return false;
    }
    const int64_t slot = free_carton_slot(g);
    if (slot < 0) return false;
    Ref egg = g.N()["Carton"][Key(slot)];
    egg["ID"].set(Value(species));
    egg["EggType"].set(Value(species_row(g, species)["EggType"].i()));
    return true;
}

int64_t pouch_slot_for(Global& g, int64_t item) {
    // An existing stack is looked for in all ten slots before an empty one is taken. With the item
    // in slot 7 and slot 2 empty the result is 7, which keeps one item from spreading over two
    // slots.
    for (int64_t s = 1; s <= 10; ++s)
        if (stack_item(g.N()["Pouch"][Key(s)].get()) == item) return s;
    for (int64_t s = 1; s <= 10; ++s)
        if (stack_item(g.N()["Pouch"][Key(s)].get()) == -1) return s;
    return -1;
}

// ---------------------------------------------------------------- the end

Outcome outcome_of(Global& g, std::string_view found) {
    std::string_view kind = found;
    // The boss label says nothing about the quest, so the result comes from the record, where
    // finish_kind must have put it. The view points into that stored text, which must not change
    // while it is in use.
    if (found == label::kVentureBoss) kind = g.temp()["FinishKind"].s();
    if (kind == label::kVentureFinish) return Outcome::Finish;
    if (kind == label::kVentureQuestOk) {
        const Value* quest = running_quest(g);
        // A success needs a quest still in its slot; an invalid slot or one with ID -1 turns it
        // into QuestNg.
        return quest && (*quest)["ID"].i() != -1 ? Outcome::QuestOk : Outcome::QuestNg;
    }
    if (kind == label::kVentureQuestNg) return Outcome::QuestNg;
    return Outcome::Common;
}

namespace {

// A member's share of a venture it made.
void share(Global& g, Ref member, bool quest_ok) {
    // The member's type decides where the share goes: the player's records, a party creature, or
    // nowhere for any other type.
    const std::string& type = member["Type"].s();
    if (type == "Player") {
        Ref rec = g.N()["Player"]["Records"];
        rec["Tours"].add(1);
        if (quest_ok) rec["Quests"].add(1);
        return;
    }
    if (type != "Party") return;
    const Value& slot = member["Slot"].get();
    // The range test comes first, so that the party is looked up only with a slot from 1 to 20.
    if (!whole(slot) || slot.i() < 1 || slot.i() > 20 || g.N()["Party"][Key(slot.i())]["Core"]["Species"].i() == -1) {
        console().err("venture: the member's party slot " + shown(slot) + " holds no creature; it gets no share");
        return;
    }
    Ref c = g.N()["Party"][Key(slot.i())];
    Ref decay = c["Decay"];
    if (g.N()["Core"]["Active"].i() == slot.i()) {
        Ref e = decay["Energy"];
        // Only the active creature pays energy here, by the steps left in the record: 50 energy
        // with 7 steps left becomes 43.
        e.set(Value(std::max(0.0, e.r() - g.temp()["Steps"].r())));
    }
    c["Records"]["Tours"].add(1);
    const Value& row = species_row(g, c["Core"]["Species"].i());
    const int64_t biome = g.temp()["Biome"].i();
    // Either of the species' two biomes doubles the gain: 40 spirit and 20 mood instead of 20 and
    // 10.
    const int64_t b = (row["Biome1ID"].i() == biome || row["Biome2ID"].i() == biome) ? 2 : 1;
    decay["Spirit"].set(Value(decay["Spirit"].r() + 20.0 * double(b)));
    decay["Mood"].set(Value(decay["Mood"].r() + 10.0 * double(b)));
    if (quest_ok) c["Records"]["Quests"].add(1);
}

}  // namespace

FinishReport finish(Global& g, Random& r, Outcome outcome) {
    FinishReport rep;
    outing::switch_held(g, "End");
    g.N()["Records"]["Tours"].add(1);
    g.T()["Records"]["Tours"].add(1);

    const bool ok = outcome == Outcome::QuestOk;
    // A partner without energy at the end gets no share, and the report leaves it out too.
    rep.partner = partner_can_fight(g);
    share(g, leader(g), ok);
    if (rep.partner) share(g, partner(g), ok);

    switch (outcome) {
        case Outcome::Finish: rep.frame = 0; break;
        case Outcome::QuestOk: {
            rep.frame = 1;
            g.N()["Records"]["Quests"].add(1);
            g.T()["Records"]["Quests"].add(1);
            const Value& slot = g.temp()["Quest"]["Slot"].get();
            if (whole(slot) && slot.i() >= 1 && slot.i() <= 5) {
                // The rank is read from the quest, so the pay must come before the quest is
                // deleted.
                if (rewards::pay_quest(g, g.N()["Quests"][Key(slot.i())]["Rank"].i()))
                    rep.rank_ups = rewards::rank_up(g);
                // delete_quest takes no slot argument; the slot is put into the selection just
                // before the call.
                g.selected()[0].set(slot.i());
                quests::delete_quest(g);
            } else {
                console().err("venture: the quest slot " + shown(slot) + " is no quest slot; nothing paid");
            }
            break;
        }
        case Outcome::QuestNg: rep.frame = 2; break;
        case Outcome::Common: break;
    }
    // Computed while the record still holds the zone and the location. Unlike quit, this function
    // does not clear the record.
    g.skip_time(finish_minutes(g));
    if (rewards::keeper_took_part(g.temp()["Party"].get())) rewards::fatigue_roll(g, r);
    return rep;
}

int64_t finish_minutes(const Global& g) {
    // Zone 5 of an area of size 2 takes 5 * 20 * 2 = 200 minutes; the multiplication saturates
    // instead of overflowing.
    return ops::sat_mul(ops::sat_mul(g.temp()["CurrentZone"].i(), 20), area(g)["Size"].i());
}

int64_t quit_minutes(const Global& g) {
    // Half the time of a finished venture: zone 5 of an area of size 2 takes 100 minutes.
    return ops::sat_mul(ops::sat_mul(g.temp()["CurrentZone"].i(), 10), area(g)["Size"].i());
}

void quit(Global& g) {
    // Has to come before clear_temp, because the minutes are worked out from the zone and location
    // in the record.
    g.skip_time(quit_minutes(g));
    outing::switch_held(g, "End");
    g.clear_temp();
    g.Screen = label::kPlay;
}

}  // namespace nubra::venture
