// Item stacks at home and on outings: moving a stack between the stock and the
// pouch, giving one unit to hold, using a stock item on the active creature, and
// what an outing or the shop accepts. Pure rules on the records and tables; the
// item screens only call them and switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace nubra {

class Global;

namespace items {

inline constexpr std::string_view kStock = "Inventory";
inline constexpr std::string_view kPouch = "Pouch";
inline constexpr int64_t kStockSlots = 50;
inline constexpr int64_t kPouchSlots = 10;
// Items an outing can use whatever their type: the salve and the tonic.
inline constexpr int64_t kOutingSalve = 185;
inline constexpr int64_t kOutingTonic = 176;

// The stack in `slot` of a collection (a copy; the empty stack when there is none).
Value stack_at(Global& g, int64_t slot, std::string_view mode);

// Two stacks of one item joined: their units and uses add up. Only the unit in hand
// may be partly used, so two partly used units become one (with one whole unit more
// when their uses exceed a unit's); no use is made or lost. Quality and the fifth
// number are the receiving stack's.
Value joined(const Value& into, const Value& moved, int64_t uses_per_unit);

// Moves the whole stack in `slot` of `from` into `to`: onto the first filled stack
// of the same item, else into the first empty slot, keeping its uses left and
// quality. False, with nothing changed, when `to` has neither (or the slot is empty).
bool move_stack(Global& g, int64_t slot, std::string_view from, std::string_view to);

// Takes the unit in hand of the stack in `slot` (the units left are whole) and
// gives what `held` (a HeldItem) becomes: that unit with its uses left, the held
// stack's quality and fifth number kept. Nothing, with nothing changed, when
// `held` already holds an item or the slot holds no known item.
std::optional<Value> give_one(Global& g, Value held, int64_t slot, std::string_view mode);

// Using a stock item on the active creature.
enum class StockUse {
    Nothing,  // no creature, not available, not actionable, or not a usable item
    Refused,  // the obedience roll failed
    Feed,     // eaten: one use spent, `item` goes to the meal
    Cure,     // a cure for an ill or injured creature; the stack stays
};
struct UseResult {
    StockUse what = StockUse::Nothing;
    int64_t item = -1;
};
UseResult use_from_stock(Global& g, int64_t slot);

// Whether an outing lets the leader use the item: the salve, the tonic, any food
// or drink.
bool outing_usable(Global& g, int64_t item);

// How the shop takes the stack in `slot` of the stock: "item_ok" when its unit in
// hand is whole, "item_used" when it is partly used but whole units follow, ""
// when the only unit is partly used.
std::string sale_mark(Global& g, int64_t slot);

// Item stacks of a collection: `mode` kStock (slots 1..50) or kPouch (slots
// 1..10); any other collection name leaves everything as it is.
void add_item(Global& g, int64_t slot, int64_t item, int64_t count, std::string_view mode);
void use_item(Global& g, int64_t slot, std::string_view mode);
void append_item(Global& g, int64_t slot, int64_t amount, std::string_view mode);
void sell_item(Global& g, int64_t slot, int64_t count);  // always the stock
void discard_item(Global& g, int64_t slot, int64_t amount, std::string_view mode);
void clear_item(Global& g, int64_t slot, std::string_view mode);

// Roll-calls: each puts into the first selection cell the ascending list of slots
// that pass.
void inventory_check(Global& g);   // empty stock slots
void inventory_filled(Global& g);  // filled stock slots
void pouch_check(Global& g);       // empty pouch slots
void pouch_filled(Global& g);      // filled pouch slots

}  // namespace items
}  // namespace nubra
