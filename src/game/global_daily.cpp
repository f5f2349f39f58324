// The adoption tray, the day's extra areas and whether the keeper is at home.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"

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
    const std::vector<int64_t> village = village_areas();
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

void Global::player_mover() {
    role_call();
    const List& party = Selected[0].list();
    if (party.empty()) return;
    if (!peek({"Player", "isAvailable"}).b()) {
        if (rng().range(0, 99) >= 20) own({"Player", "isAvailable"}) = true;
        return;
    }
    const Table& sp = table("species");
    auto power = [&](int64_t species, double& out) {
        if (!sp.has_row(species)) {
            report_once("player_mover: species " + std::to_string(species) +
                        " is not in the species table; the keeper stays");
            return false;
        }
        out = sp.cell(species, "Power").r();
        return true;
    };
    // Sums held at the ends of the whole numbers: an edited level never overflows.
    int64_t power_sum = 1, level_sum = 1;
    for (const Value& slot : party) {
        double p = 0;
        if (!power(peek({"Party", slot.i(), "Core", "Species"}).i(), p)) return;
        power_sum = sat_add(power_sum, Value(p).i());
        level_sum = sat_add(level_sum, peek({"Party", slot.i(), "Core", "Level"}).i());
    }
    const int64_t n = static_cast<int64_t>(party.size());
    const int64_t party_power = power_sum / n;
    const int64_t party_level = level_sum / n;
    double leader_power = 0;
    if (!power(peek({"Player", "Species"}).i(), leader_power)) return;
    const double leader_level = static_cast<double>(peek({"Player", "Level"}).i());
    const double leader_pressure = leader_power * (leader_level * 0.4);
    const double party_pressure = static_cast<double>(party_power) * (static_cast<double>(party_level) * 0.4);
    const double total = leader_pressure + party_pressure;
    const int64_t draw = rng().range(0, 99);
    // With no pressure at all (or a negative sum from broken data) the keeper stays.
    if (total <= 0) return;
    if (static_cast<double>(draw) >= 100.0 * leader_pressure / total) own({"Player", "isAvailable"}) = false;
}

}  // namespace nubra
