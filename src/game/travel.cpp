/*
 * Answers the questions the travel screens ask, from the areas, colonies and species tables and
 * the player's records. world_areas builds the list that step and marker move over by index, and
 * the area id chosen from it then goes to area_info, continent_frame or start_venture.
 * start_venture fills the temporary record that the venture code works on. The eatery and the
 * special place both judge the active creature and turn down a call without one.
 */
#include "game/travel.hpp"

#include <algorithm>
#include <charconv>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"
#include "game/quests.hpp"

namespace nubra::travel {

namespace {

// A stored daily area: a text of digits (as the edition's list gives it) or a number.
bool area_id(const Value& v, int64_t& out) {
    // The comma expression stores the id first and then returns true.
    if (v.is_int()) return out = v.i(), true;
    if (!v.is_text() || v.s().empty()) return false;
    const std::string& s = v.s();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be digits: "12a" parses as 12 but stops early and is refused, as is a
    // number too large for the type. `out` may have been written by then, so it counts only when
    // the result is true.
    return ec == std::errc() && end == s.data() + s.size();
}

std::string cell_text(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_int()) return std::to_string(v.i());
    if (v.is_real()) return ops::shown(v);
    return "";
}

}  // namespace

std::vector<int64_t> world_areas(Global& g) {
    std::vector<int64_t> list = quests::village_areas(g);
    for (const Value& v : g.N()["Core"]["Daily"]["Areas"].get().list()) {
        int64_t id = 0;
        if (area_id(v, id))
            list.push_back(id);
        else
            console().err("World map: the day's area " + ops::shown(v) + " is no area id; left out");
    }
    // Done before the table check, so an unknown id listed twice is reported once.
    if (list.size() == 2 && list[0] == list[1]) list.pop_back();
    const Table& areas = g.table("areas");
    std::vector<int64_t> known;
    for (int64_t id : list) {
        if (areas.has_row(id))
            known.push_back(id);
        else
            console().err("World map: area " + std::to_string(id) + " is not in the areas table; left out");
    }
    std::string line = "World map:";
    for (int64_t id : known) line += " " + std::to_string(id);
    console().out(line);
    return known;
}

Step step(int64_t cursor, int64_t count, int64_t by) {
    const int64_t last = count - 1;
    // An empty list or a push against an end leaves the cursor alone. With 25 entries, +10 from 20
    // is cut to 24 and counts as a move; +10 from 24 does not.
    if (count <= 0 || (by < 0 && cursor <= 0) || (by > 0 && cursor >= last)) return {cursor, false};
    int64_t to = cursor + by;
    if (to < 0) to = 0;
    if (to > last) to = last;
    return {to, true};
}

int64_t key_step(const engine::InputEvent& ev) {
    using engine::Action;
    // The tests run in this order, so Left wins when several directions are pressed at once.
    if (ev.pressed(Action::Left)) return -1;
    if (ev.pressed(Action::Right)) return 1;
    if (ev.pressed(Action::Up)) return 10;
    if (ev.pressed(Action::Down)) return -10;
    return 0;
}

Marker marker(int64_t cursor, int64_t last) {
    // Frame 3 stands for the first entry, 1 for the last and 0 for a lone one or one in between;
    // the arrows bob only in between.
    if (last <= 0) return {0, false};
    if (cursor <= 0) return {3, false};
    if (cursor >= last) return {1, false};
    return {0, true};
}

int continent_frame(Global& g, int64_t area) {
    const Table& areas = g.table("areas");
    if (!areas.has_row(area)) return 0;
    const std::string continent = cell_text(areas.cell(area, "Continent"));
    std::vector<std::string> seen;
    for (int64_t r = 0; r <= area; ++r) {
        const std::string c = cell_text(areas.cell(r, "Continent"));
        auto at = std::find(seen.begin(), seen.end(), c);
        // Tested before the name is added, so a continent first met at this row gets the number of
        // names seen so far. With continents A, A, B in rows 0 to 2, area 2 gives 1.
        if (c == continent) return int(at - seen.begin());
        if (at == seen.end()) seen.push_back(c);
    }
    return 0;
}

void start_venture(Global& g, int64_t area) {
    const Table& areas = g.table("areas");
    // The venture record is made first, because the fields below are written into it.
    g.temp_venture();
    g.temp()["Location"].set(area);
    g.temp()["Rank"].set(areas.cell(area, "Rank"));
    g.temp()["EntryAbility"].set(areas.cell(area, "EntryAbility"));
    g.temp()["Steps"].set(10);
}

AreaInfo area_info(Global& g, int64_t area) {
    const Table& areas = g.table("areas");
    AreaInfo info;
    if (!areas.has_row(area)) {
        console().err("Area information: area " + std::to_string(area) + " is not in the areas table");
        return info;
    }
    info.name = cell_text(areas.cell(area, "ShortName"));
    info.continent = cell_text(areas.cell(area, "Continent"));
    const Table& colonies = g.table("colonies");
    const int64_t home = g.N()["Core"]["Home"].i();
    // The star marks an area on the home colony's continent; the comparison needs the name before
    // the star is added.
    if (colonies.has_row(home) && cell_text(colonies.cell(home, "Continent")) == info.continent) info.continent += "*";
    info.rank = "Rank " + cell_text(areas.cell(area, "Rank"));
    info.biome = cell_text(areas.cell(area, "Biome"));
    info.entry = cell_text(areas.cell(area, "EntryAbility"));
    return info;
}

bool eatery_open(Global& g) {
    const int64_t slot = home::active_slot(g);
    if (slot < 0) return false;
    Ref core = g.N()["Party"][Key(slot)]["Core"];
    return core["isActionable"].b() && core["isAvailable"].b();
}

// Fails and Nothing are kept apart: a family with a rule here that the creature does not meet
// gives Fails, as does having no active creature, while a family without a rule gives Nothing.
Evolution special_evolution(Global& g) {
    const int64_t slot = home::active_slot(g);
    if (slot < 0) return Evolution::Fails;
    Ref core = g.N()["Party"][Key(slot)]["Core"];
    const int64_t species = core["Species"].i();
    const Table& sp = g.table("species");
    if (!sp.has_row(species)) {
        console().err("Special place: species " + std::to_string(species) + " is not in the species table");
        return Evolution::Nothing;
    }
    const std::string family = cell_text(sp.cell(species, "Family"));
    const std::string race = cell_text(sp.cell(species, "Race"));
    const int64_t id = sp.cell(species, "SpeciesID").i();
    const int64_t level = core["Level"].i();
    const int64_t held = ops::stack_item(core["HeldItem"].get());
    bool passes = false;
    if (family == "Fauna") {
        // A Lessers creature passes from level 8 and an Animals one from 16; any other race of
        // this family fails.
        passes = (race == "Lessers" && level >= 8) || (race == "Animals" && level >= 16);
    } else if (family == "Loxaloid") {
        // Compares the table's SpeciesID, not the row number held in `Species`. Id 92 at level 12
        // still fails unless it holds item 357.
        passes = (id == 86 && level >= 6) || (id == 87 && level >= 12) || (id == 92 && level >= 10 && held == 357) ||
                 (id == 93 && level >= 20 && held == 355);
    } else if (family == "Riftborn") {
        passes = race == "Wraiths" && sp.cell(species, "Capacity").i() == 2 && level >= 20 && held == 355;
    } else if (family == "Beastkin" || family == "Primeval" || family == "Primal" || family == "Otherworld" ||
               family == "Extinct" || family == "Creator") {
        // These families always fail; without this branch they would fall into the one below and
        // give Nothing.
        passes = false;
    } else {
        return Evolution::Nothing;
    }
    return passes ? Evolution::Passes : Evolution::Fails;
}

}  // namespace nubra::travel
