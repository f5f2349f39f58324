/*
 * Carries out moves, gifts and uses of item stacks on top of the basic stack operations. Stacks
 * are read as copies through stack_at, judged against the items table, and then written back or
 * handed to use_item, discard_item and clear_item. Finding a place for a moved stack goes through
 * the roll-calls, so it overwrites the shared first selection cell. Using an item on the active
 * creature spends the stock where needed and returns what happened, leaving the meal or the cure
 * itself to the caller.
 */
#include "game/items.hpp"

#include <algorithm>

#include "core/console.hpp"
#include "game/care.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"

namespace nubra::items {

using ops::stack_count;
using ops::stack_item;
using ops::stack_uses;

namespace {

// The 0 for an unknown collection puts every slot out of range in stack_at and makes move_stack
// refuse it as a destination.
int64_t last_slot(std::string_view mode) { return mode == kStock ? kStockSlots : mode == kPouch ? kPouchSlots : 0; }

// A count that a damaged save made huge stays the largest whole number.
int64_t add_counts(int64_t a, int64_t b) { return ops::add_amount(Value(a), Value(b), "Joining stacks: units").i(); }

// True when the stack holds an item of the items table; otherwise a line saying
// what did not happen.
bool known(Global& g, int64_t item, int64_t slot, std::string_view mode, const char* what) {
    if (g.table("items").has_row(item)) return true;
    console().err(std::string(what) + ": slot " + std::to_string(slot) + " of " + std::string(mode) + " holds item " +
                  std::to_string(item) + ", not in the items table; nothing changed");
    return false;
}

// The first slot of `mode` that holds `item`, else the first empty one, by the
// roll-calls; -1 when there is neither.
int64_t place_for(Global& g, int64_t item, std::string_view mode) {
    // Filled slots are searched first so that an item joins its own stack before it takes up an
    // empty slot. Each roll-call replaces the list in the selection cell, so a caller's earlier
    // selection there is lost.
    if (mode == kPouch)
        items::pouch_filled(g);
    else
        items::inventory_filled(g);
    for (const Value& s : g.selected()[0].list())
        if (stack_item(stack_at(g, s.i(), mode)) == item) return s.i();
    if (mode == kPouch)
        items::pouch_check(g);
    else
        items::inventory_check(g);
    const List& empty = g.selected()[0].list();
    return empty.empty() ? -1 : empty.front().i();
}

}  // namespace

Value stack_at(Global& g, int64_t slot, std::string_view mode) {
    if (slot < 1 || slot > last_slot(mode)) return Global::empty_stack();
    return g.N()[Key(mode)][Key(slot)].get();
}

// With 5 uses to a unit, 2 units with 2 left and 3 units with 4 left hold 7 and 14 uses. The units
// in hand add up to 6, more than one unit, so the result is 5 units with 1 left: 21 uses again.
// Had they been 2 and 3 left, the sum of 5 would fit one unit, giving 4 units with 5 left.
Value joined(const Value& into, const Value& moved, int64_t uses_per_unit) {
    // At least 1, because std::clamp below needs its lower bound not to exceed its upper one.
    const int64_t unit = std::max<int64_t>(uses_per_unit, 1);
    const int64_t a = stack_count(into), b = stack_count(moved);
    if (a < 1) return moved;
    if (b < 1) return into;
    // The units in hand; every other unit is whole.
    const int64_t in_hand =
        std::clamp<int64_t>(stack_uses(into), 1, unit) + std::clamp<int64_t>(stack_uses(moved), 1, unit);
    Value out = into;
    if (in_hand > unit) {
        out.at_mut(1) = add_counts(a, b);
        out.at_mut(2) = in_hand - unit;
    } else {
        // The two units in hand merge into one, hence one unit fewer.
        out.at_mut(1) = add_counts(a, b - 1);
        out.at_mut(2) = in_hand;
    }
    return out;
}

bool move_stack(Global& g, int64_t slot, std::string_view from, std::string_view to) {
    // Within one collection the search could land on the very slot being moved, and the clearing
    // at the end would then erase the stack.
    if (from == to || last_slot(to) == 0) return false;
    const Value moving = stack_at(g, slot, from);
    const int64_t item = stack_item(moving);
    if (item == -1 || !known(g, item, slot, from, "Moving a stack")) return false;
    const int64_t target = place_for(g, item, to);
    if (target < 0) return false;
    const Value there = stack_at(g, target, to);
    const Value result =
        stack_item(there) == -1 ? moving : joined(there, moving, g.table("items").cell(item, "Uses").i());
    // The destination is written before the source is cleared, and every check lies ahead of both,
    // so a refusal leaves the two collections untouched.
    g.N()[Key(to)][Key(target)].set(result);
    items::clear_item(g, slot, from);
    console().out(to == kStock ? "Added to Item Stock!" : "Added to Item Pouch!");
    return true;
}

std::optional<Value> give_one(Global& g, Value held, int64_t slot, std::string_view mode) {
    if (stack_item(held) != -1) return std::nullopt;
    const Value st = stack_at(g, slot, mode);
    const int64_t item = stack_item(st);
    if (item == -1 || !known(g, item, slot, mode, "Giving an item to hold")) return std::nullopt;
    // The writes below need a list with its places already there.
    if (!held.is_list()) held = Global::empty_stack();
    held.at_mut(0) = item;
    held.at_mut(1) = 1;
    // Read from the copy taken before discard_item, which resets the slot's uses to a whole unit.
    held.at_mut(2) = stack_uses(st);
    items::discard_item(g, slot, 1, mode);
    return held;
}

// Each early return with an empty result means that nothing was spent.
UseResult use_from_stock(Global& g, int64_t slot) {
    const int64_t active = home::active_slot(g);
    if (active < 0) return {};
    Ref c = home::creature(g, active);
    Ref core = c["Core"];
    if (!core["isAvailable"].b()) return {};
    // The number is taken now because use_item may empty the slot, and the result still has to
    // name the item.
    const int64_t item = stack_item(stack_at(g, slot, kStock));
    if (item == -1 || !known(g, item, slot, kStock, "Using an item")) return {};
    const Table& table = g.table("items");
    const std::string& type = table.cell(item, "Type").s();
    if (type == "Food" || type == "Drink") {
        if (!core["isActionable"].b()) return {};
        // Rolled after the other checks and before use_item, so a refusal costs no use.
        if (!care::obedience_roll(g, c)) return {StockUse::Refused, item};
        items::use_item(g, slot, kStock);
        return {StockUse::Feed, item};
    }
    if (type != "Tool") return {};
    const std::string& flag = table.cell(item, "Flag").s();
    if (flag == "Cure") {
        // This relies on the illness and injury values lying together from kIll to
        // kGravelyInjured. The stack is not touched here; the result just reports that the cure
        // applies.
        const int64_t status = core["Status"].i();
        if (status >= home::kIll && status <= home::kGravelyInjured && core["isActionable"].b())
            return {StockUse::Cure, item};
        return {};
    }
    if (flag == "Feast") {
        // A feast is eaten by any creature, even one that would refuse a meal.
        items::use_item(g, slot, kStock);
        return {StockUse::Feed, item};
    }
    return {};
}

bool outing_usable(Global& g, int64_t item) {
    // Tested before the table, so these two pass whatever their row says.
    if (item == kOutingSalve || item == kOutingTonic) return true;
    if (!g.table("items").has_row(item)) return false;
    const std::string& type = g.table("items").cell(item, "Type").s();
    return type == "Food" || type == "Drink";
}

std::string sale_mark(Global& g, int64_t slot) {
    const Value st = stack_at(g, slot, kStock);
    const int64_t item = stack_item(st);
    if (item == -1 || !g.table("items").has_row(item)) return "";
    // With 3 uses to a unit, a unit in hand with 3 left gives "item_ok"; with 1 left the answer
    // depends on whether a second unit follows.
    if (stack_uses(st) == g.table("items").cell(item, "Uses").i()) return "item_ok";
    return stack_count(st) >= 2 ? "item_used" : "";
}

}  // namespace nubra::items
