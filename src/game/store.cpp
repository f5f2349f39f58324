/*
 * Reads the eatery's and depot's lists, prices and adoption offers from the game's tables and
 * saved state, and takes payment from the player's money. Goods lists are filtered against the
 * items table before they are returned, which matters because the price functions look an id up
 * without checking it. In the same way tray_offer() confirms a species that adoption_price() can
 * then look up. Only pay() changes any state.
 */
#include "game/store.hpp"

#include <cmath>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"

namespace nubra::store {

namespace {

// Both ends belong to the range.
constexpr int64_t kUpgradeFirst = 147, kUpgradeLast = 151;
constexpr int64_t kPricePerPoint = 500;

// The ids of a list cell that name items; the others are reported and left out.
std::vector<int64_t> known_items(Global& g, const Value& cell, const std::string& what) {
    std::vector<int64_t> out;
    const Table& items = g.table("items");
    for (int64_t id : id_list(cell)) {
        if (items.has_row(id))
            out.push_back(id);
        else
            console().err(what + ": item " + std::to_string(id) + " is not in the items table; left out");
    }
    return out;
}

}  // namespace

std::vector<int64_t> dishes(Global& g) {
    const int64_t home = g.N()["Core"]["Home"].i();
    const Table& colonies = g.table("colonies");
    // Checked before the cell is read, so an unknown home village yields an empty list and a line
    // on the error stream.
    if (!colonies.has_row(home)) {
        console().err("Eatery: the home village " + std::to_string(home) + " is not in the colonies table");
        return {};
    }
    return known_items(g, colonies.cell(home, "ItemEatery"), "Eatery");
}

std::vector<int64_t> depot_goods(Global& g) { return known_items(g, g.data(0)["DepotItems"], "Depot"); }

int64_t item_price(Global& g, int64_t item) { return g.table("items").cell(item, "Value").i(); }

int64_t depot_price(Global& g, int64_t item) {
    // Halves go away from zero: 10.5 is shown as 11; a price past the whole numbers
    // is held at their end (the conversion of a real is range-checked).
    return Value(std::round(g.table("items").cell(item, "Value").r() * kDepotFactor)).i();
}

int64_t item_uses(Global& g, int64_t item) {
    const Value& v = g.table("items").cell(item, "Uses");
    // Anything but a number in the cell counts as a single use.
    return v.is_number() ? v.i() : 1;
}

std::string item_label(Global& g, int64_t item) {
    const Table& items = g.table("items");
    if (!items.has_row(item)) return "?";
    const Value& v = items.cell(item, "Label");
    return v.is_text() ? v.s() : ops::shown(v);
}

bool pay(Global& g, const Value& price) {
    Ref m = g.N()["Core"]["Currency"]["Money"];
    // Written as a negation so that a NaN price is refused along with a negative one, which would
    // otherwise add money. A price of zero passes this first test.
    if (!(price.r() >= 0) || !ops::covers(m.get(), price)) return false;
    m.set(ops::add_amount(m.get(), ops::negated(price), "Paying: money"));
    return true;
}

std::optional<Offer> tray_offer(Global& g, int64_t index) {
    // The range is tested before the index becomes a size_t, where a negative one would turn into
    // a huge position.
    if (index < 0 || index >= kTrayOffers) return std::nullopt;
    Ref tray = g.N()["Tray"]["Adopt"];
    const Value& species = tray["Species"].get().at(size_t(index));
    const Value& gender = tray["Gender"].get().at(size_t(index));
    const Value& form = tray["Form"].get().at(size_t(index));
    if (!species.is_int() || !g.table("species").has_row(species.i())) return std::nullopt;
    // A gender other than 1 is read as 0, and a form that is not an integer as 1; only the species
    // can void the offer.
    return Offer{species.i(), gender.i() == 1 ? 1 : 0, form.is_int() ? form.i() : 1};
}

int64_t adoption_price(Global& g, int64_t species) {
    const Table& sp = g.table("species");
    // Value 12 and Rank 3 give (12 + 3) x 500 = 7500.
    return ops::sat_mul(ops::sat_add(sp.cell(species, "Value").i(), sp.cell(species, "Rank").i()), kPricePerPoint);
}

bool upgrade_open(Global& g) {
    const int64_t slot = home::active_slot(g);
    // A negative slot means no active creature, so the party is not consulted.
    if (slot < 0) return false;
    Ref core = g.N()["Party"][Key(slot)]["Core"];
    const int64_t species = core["Species"].i();
    return species >= kUpgradeFirst && species <= kUpgradeLast && core["isAvailable"].b();
}

}  // namespace nubra::store
