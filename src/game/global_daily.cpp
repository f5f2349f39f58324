// The adoption tray, the day's extra areas and whether the keeper is at home.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"
#include "game/quests.hpp"

namespace nubra {

using namespace ops;

void Global::adopt_refresh() {
    const Value& tray = peek({"Tray", "Adopt"});
    List species = tray["Species"].list();
    List gender = tray["Gender"].list();
    List form = tray["Form"].list();
    const Table& sp = table("species");
    std::vector<int64_t> adoptables;
    bool adoptables_read = false;
    bool changed = false;
    for (size_t k = 0; k < 5 && k < species.size(); ++k) {
        int64_t s = species[k].i();
        if (!sp.has_row(s)) {
            report_once("adopt_refresh: offer " + std::to_string(k) + " holds species " + std::to_string(s) +
                        ", not in the species table; offer kept");
            continue;
        }
        // Creatures of high value and rank leave the tray sooner.
        double threshold = 100.0 - (10.0 * sp.cell(s, "Value").r() + 2.0 * sp.cell(s, "Rank").r());
        if (static_cast<double>(rng().range(0, 99)) < threshold) continue;
        if (!adoptables_read) {
            adoptables = id_list(table("data").cell(0, "Adoptables"));
            adoptables_read = true;
        }
        if (adoptables.empty()) {
            report_once("adopt_refresh: no adoptable species in the data table; offer kept");
            continue;
        }
        species[k] = pick(adoptables);
        if (gender.size() <= k) gender.resize(k + 1, Value(0));
        if (form.size() <= k) form.resize(k + 1, Value(1));
        gender[k] = rng().range(0, 1);
        form[k] = 1;
        changed = true;
    }
    if (!changed) return;
    Value& adopt = own({"Tray", "Adopt"});
    adopt["Species"] = std::move(species);
    adopt["Gender"] = std::move(gender);
    adopt["Form"] = std::move(form);
}

void Global::update_areas() {
    int64_t home = peek({"Core", "Home"}).i();
    if (!table("colonies").has_row(home)) {
        report_once("update_areas: home village " + std::to_string(home) +
                    " has no row in the colonies table; no extra areas");
        return;
    }
    const std::vector<int64_t> village = quests::village_areas(*this);
    const std::vector<int64_t> candidates = id_list(table("data").cell(version() == "Blue" ? 1 : 0, "VersionAreas"));
    const Table& areas = table("areas");
    int64_t rank = peek({"Core", "Rank"}).i();
    for (int64_t area : candidates) {
        bool drawn = rng().range(0, 99) <= 20;
        if (!areas.has_row(area)) {
            report_once("update_areas: candidate area " + std::to_string(area) + " is not in the areas table");
            continue;
        }
        if (!drawn || areas.cell(area, "Rank").r() > static_cast<double>(rank) || contains(village, area)) continue;
        own({"Core", "Daily", "Areas"}).list_mut().emplace_back(std::to_string(area));
        console().out("Added an area!");
    }
}

Global::KeeperWatch::KeeperWatch() {
    places.reserve(size_t(kPartySlots));
    for (int64_t s = 1; s <= kPartySlots; ++s)
        places.push_back(Place{Trail{"Party", s, "Core", "Species"}, Trail{"Party", s, "Core", "Level"}, {}});
}

void Global::player_mover() {
    KeeperWatch& w = keeper_watch_;
    // The record's own value, else the default's (peek, its path spelt only then).
    auto read = [this](const Value* found, const auto&... path) -> const Value& {
        return found ? *found : peek({Key(path)...});
    };
    // Every party value is found again only when an entry of the record has moved;
    // a minute with nothing moved reads each where it was.
    if (!w.found || w.moves != Dict::entry_moves()) {
        w.moves = Dict::entry_moves();
        for (KeeperWatch::Place& p : w.places) {
            p.species.find(Nubra);
            p.level.find(Nubra);
        }
        w.player_species.find(Nubra);
        w.player_level.find(Nubra);
        w.found = true;
    }
    int64_t slots[kPartySlots], species[kPartySlots];
    size_t n = 0;
    for (int64_t s = 1; s <= kPartySlots; ++s) {
        const int64_t of = read(w.places[size_t(s - 1)].species.last(), "Party", s, "Core", "Species").i();
        if (of != -1) {
            species[n] = of;
            slots[n++] = s;
        }
    }
    // The roll-call, written only when it changed.
    Value& called = Selected[0];
    const List& was = called.list();
    bool same = called.is_list() && was.size() == n;
    for (size_t k = 0; same && k < n; ++k) same = was[k].is_int() && was[k].i() == slots[k];
    if (!same) {
        List list;
        list.reserve(n);
        for (size_t k = 0; k < n; ++k) list.emplace_back(slots[k]);
        called = Value(std::move(list));
    }
    if (n == 0) return;
    Value* available = w.available.find(Nubra);
    // The record's own flag is written in place; a record without one gets it.
    auto set_available = [&](bool at_home) { (available ? *available : own({"Player", "isAvailable"})) = at_home; };
    if (!read(available, "Player", "isAvailable").b()) {
        if (rng().range(0, 99) >= 20) set_available(true);
        return;
    }
    if (!w.species) w.species = &table("species");
    const Table& sp = *w.species;
    // A species' power, looked up only when it is not the one held.
    auto power = [&](int64_t species, KeeperWatch::Power& held) {
        if (held.held && species == held.species) return true;
        if (!sp.has_row(species)) {
            report_once("player_mover: species " + std::to_string(species) +
                        " is not in the species table; the keeper stays");
            return false;
        }
        const double p = sp.cell(species, "Power").r();
        held = {true, species, p, Value(p).i()};
        return true;
    };
    // Sums held at the ends of the whole numbers: an edited level never overflows.
    int64_t power_sum = 1, level_sum = 1;
    for (size_t k = 0; k < n; ++k) {
        const int64_t s = slots[k];
        KeeperWatch::Place& p = w.places[size_t(s - 1)];
        if (!power(species[k], p.power)) return;
        power_sum = sat_add(power_sum, p.power.whole);
        level_sum = sat_add(level_sum, read(p.level.last(), "Party", s, "Core", "Level").i());
    }
    const int64_t party_power = power_sum / int64_t(n);
    const int64_t party_level = level_sum / int64_t(n);
    if (!power(read(w.player_species.last(), "Player", "Species").i(), w.player_power)) return;
    const double leader_power = w.player_power.power;
    const double leader_level = static_cast<double>(read(w.player_level.last(), "Player", "Level").i());
    const double leader_pressure = leader_power * (leader_level * 0.4);
    const double party_pressure = static_cast<double>(party_power) * (static_cast<double>(party_level) * 0.4);
    const double total = leader_pressure + party_pressure;
    const int64_t draw = rng().range(0, 99);
    // With no pressure at all (or a negative sum from broken data) the keeper stays.
    if (total <= 0) return;
    if (static_cast<double>(draw) >= 100.0 * leader_pressure / total) set_available(false);
}

}  // namespace nubra
