// The eatery's dishes and the special store's counters: the depot's goods and
// prices, the adoption tray's prices, paying for a meal or an upgrade, and who
// the upgrade counter serves. Purchases go through the shop's rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace nubra {

class Global;

namespace store {

// The depot's goods come from afar: half as dear again.
inline constexpr double kDepotFactor = 1.5;
inline constexpr int64_t kTrayOffers = 5;

// The home village's dishes and the depot's goods, in display order; ids the
// items table lacks are left out, with a line on the error stream.
std::vector<int64_t> dishes(Global& g);
std::vector<int64_t> depot_goods(Global& g);

// The price of one item as the goods lists show it: its Value, and at the depot
// its Value x 1.5 rounded half away from zero (the buy screen charges unrounded).
int64_t item_price(Global& g, int64_t item);
int64_t depot_price(Global& g, int64_t item);
// The item's uses of one unit (1 when the table says nothing).
int64_t item_uses(Global& g, int64_t item);
// The item's name, "?" for an unknown item.
std::string item_label(Global& g, int64_t item);

// Takes `price` from Money when it covers it (a whole amount stays whole);
// false, with nothing taken, when it does not.
bool pay(Global& g, const Value& price);

// One offer of the adoption tray (index 0 .. 4); nothing when the index is out of
// the tray or the tray's lists do not name a creature there.
struct Offer {
    int64_t species = -1, gender = 0, form = 1;
};
std::optional<Offer> tray_offer(Global& g, int64_t index);
// Value x 500 + Rank x 500 of the species.
int64_t adoption_price(Global& g, int64_t species);

// The upgrade counter serves an available active creature of the puppet line.
bool upgrade_open(Global& g);

}  // namespace store
}  // namespace nubra
