// The village shop's rules: the goods, where a purchase goes, what it costs and
// what the player can afford, selling back, refilling the care supplies, the
// amount selectors' steps and how money is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace nubra {

class Global;

namespace shop {

// How the buy screen is told about the slot it fills (Selected[2]), and how the
// sell screen is told about the stack's unit in hand.
inline constexpr std::string_view kItemExists = "item_exists";  // the slot holds the item already
inline constexpr std::string_view kItemOk = "item_ok";          // an empty slot; a whole unit in hand
inline constexpr std::string_view kItemUsed = "item_used";      // the unit in hand is partly used

inline constexpr int64_t kStackLimit = 99;    // units a purchase can bring a stack to
inline constexpr int64_t kRefillLimit = 999;  // units of a supply bought at once
inline constexpr int64_t kSupplyPrice = 100;  // money per unit of any supply

// The three care supplies, in the refill menu's order.
inline constexpr std::string_view kSupplies[] = {"Food", "Drug", "Gauze"};

// Money as the player reads it: a whole amount without a fraction ("15"), a half
// kept ("22.5").
std::string money_text(const Value& money);
std::string money_text(double money);

// The home village's goods in display order; ids the items table lacks are left
// out, with a line on the error stream.
std::vector<int64_t> goods(Global& g);

// An amount selector's move by `by` (±1, ±10), kept to 0 .. limit; nothing when
// it already stands at the bound it moves toward.
std::optional<int64_t> step_amount(int64_t amount, int64_t limit, int64_t by);

// Where a purchase of `item` goes: the first filled stock slot holding it, else
// the first empty one; nothing with a full stock that lacks it.
struct Destination {
    int64_t slot = 0;
    bool exists = false;  // the slot already holds the item
};
std::optional<Destination> destination(Global& g, int64_t item);
// Tells the buy screen where a purchase of `item` goes: Selected 0 the slot,
// Selected 2 kItemExists or kItemOk. False, and nothing told, when the stock has
// no room for it.
bool ready_buy(Global& g, int64_t item);

// Units a purchase may add to `slot`: 99, or what its stack lacks of 99 when it
// already holds the item (never below 0).
int64_t buy_limit(Global& g, int64_t slot, bool exists);

// The price of `amount` units of `item` at `factor` times its Value, unrounded:
// whole when it is (by whole arithmetic held at the ends of the whole numbers).
Value cost(Global& g, int64_t item, int64_t amount, double factor);

// Money held, and whether it covers `price` (whole amounts compared as whole).
double money(Global& g);
bool affordable(Global& g, const Value& price);

// Buys `amount` units of `item` into `slot` at `factor`: false, with nothing
// changed, for no units, more than the limit, too little money, or a price past
// what money can hold (with a line).
bool buy(Global& g, int64_t slot, int64_t item, int64_t amount, bool exists, double factor);

// Units of the stack in `slot` that may be sold: its count, less the partly
// used unit in hand (`used`).
int64_t sell_limit(Global& g, int64_t slot, bool used);
// What selling `amount` units of `item` brings (whole for a whole Cost).
Value proceeds(Global& g, int64_t item, int64_t amount);

// The supply named by `index` (0 .. 2), or nothing.
std::optional<std::string_view> supply(const Value& index);
// Buys `amount` units of `supply` at 100 each: false, with nothing changed, for
// no units, more than 999 or too little money.
bool refill(Global& g, std::string_view supply, int64_t amount);

}  // namespace shop
}  // namespace nubra
