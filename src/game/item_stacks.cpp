// Item stacks of the stock and the pouch: adding, using, selling, discarding,
// emptying, and the roll-calls of their slots.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"

namespace nubra::items {

using namespace ops;

namespace {

std::string where(int64_t slot, std::string_view mode) {
    return "slot " + std::to_string(slot) + " of " + std::string(mode);
}

// True when the item on stack `st` is a row of the items table; otherwise a line
// naming `op` and what did not happen (`outcome`).
bool known_item(const Table& items, const Value& st, int64_t slot, std::string_view mode, std::string_view op,
                std::string_view outcome) {
    const int64_t item = stack_item(st);
    if (items.has_row(item)) return true;
    console().err(std::string(op) + ": " + where(slot, mode) + " holds item " + std::to_string(item) +
                  ", not in the items table; " + std::string(outcome));
    return false;
}

}  // namespace

namespace {

// Resolves a slot to the stack in the game's record for the functions below. Null comes back in
// two ways: silently for a collection other than the two named here, and with an error line for a
// slot outside its range, such as 0 or 11 of the Pouch. Callers stop on null, so a bad slot
// changes nothing.
Value* item_stack(Global& g, int64_t slot, std::string_view mode, std::string_view op) {
    int64_t last = 0;
    if (mode == "Inventory")
        last = 50;
    else if (mode == "Pouch")
        last = 10;
    else
        return nullptr;  // no such collection: nothing happens
    if (slot < 1 || slot > last) {
        console().err(std::string(op) + ": " + std::string(mode) + " has no slot " + std::to_string(slot) +
                      "; nothing changed");
        return nullptr;
    }
    // The pointer leads into the record itself, so writing through it changes the game. It has to
    // be fetched again after a write elsewhere in the record, as sell_item does.
    return &g.own({Key(mode), Key(slot)});
}

}  // namespace

// Makes all its checks before the single write, so a refused add leaves the slot as it was. The
// stack is rewritten whole, even when it already held the item: 2 units with 1 use left, given 3
// more, become 5 units with the table's full Uses. append_item is the one that keeps the uses
// left.
void add_item(Global& g, int64_t slot, int64_t item, int64_t count, std::string_view mode) {
    Value* st = item_stack(g, slot, mode, "add_item");
    if (!st) return;
    const Table& items = g.table("items");
    if (!items.has_row(item)) {
        console().err("add_item: no item " + std::to_string(item) + " in the items table; nothing added");
        return;
    }
    if (count < 1) {
        console().err("add_item: " + std::to_string(count) + " units of item " + std::to_string(item) +
                      " cannot be added; nothing added");
        return;
    }
    // An item number of -1 marks an empty slot, which takes any item; a filled slot takes more of
    // its own item.
    int64_t held = stack_item(*st);
    if (held != -1 && held != item) {
        // Another item lies there: filling the slot would destroy it.
        console().err("add_item: " + where(slot, mode) + " holds item " + std::to_string(held) + ", not " +
                      std::to_string(item) + "; nothing added");
        return;
    }
    // The sum is worked out before the list below replaces the stack, since it needs the old
    // count.
    const Value units = add_amount(Value(stack_count(*st)), Value(count), "add_item: " + where(slot, mode));
    *st = List{Value(item), units, Value(items.cell(item, "Uses").i()), Value(items.cell(item, "Quality").i()),
               Value(-1)};
    console().out(mode == "Inventory" ? "Added to Item Stock!" : "Added to Item Pouch!");
}

// Spends one use of the unit in hand and opens the next unit when that one is finished. With 3
// uses to a unit, 2 units with 1 use left become 1 unit with 3 uses; a last unit with 1 use left
// empties the slot.
void use_item(Global& g, int64_t slot, std::string_view mode) {
    Value* st = item_stack(g, slot, mode, "use_item");
    // The order matters: the null test guards the read of the stack, and an empty slot returns
    // quietly before known_item can report it. known_item then ensures the row whose Uses cell is
    // read below.
    if (!st || stack_item(*st) == -1 || !known_item(g.table("items"), *st, slot, mode, "use_item", "nothing changed"))
        return;
    const Table& items = g.table("items");
    const int64_t item = stack_item(*st);
    int64_t uses = sat_sub(stack_uses(*st), 1);
    int64_t count = stack_count(*st);
    // A stored value of 0 or less also ends the unit here.
    if (uses <= 0) {
        uses = items.cell(item, "Uses").i();
        count = sat_sub(count, 1);
    }
    // The whole stack is cleared, not just its count, because the roll-calls tell empty slots by
    // the item number.
    if (count <= 0) {
        clear_item(g, slot, mode);
        return;
    }
    st->at_mut(1) = count;
    st->at_mut(2) = uses;
}

// Changes the count alone, so the uses left and the quality stay as they are.
void append_item(Global& g, int64_t slot, int64_t amount, std::string_view mode) {
    Value* st = item_stack(g, slot, mode, "append_item");
    if (!st) return;
    if (stack_item(*st) == -1) {
        // Units of no item would make an empty stack that differs from the empty stack.
        console().err("append_item: " + where(slot, mode) + " is empty; nothing added");
        return;
    }
    st->at_mut(1) = add_amount(Value(stack_count(*st)), Value(amount), "append_item: " + where(slot, mode));
}

// Sells from the stock, pays the money in and then shortens the stack. Asking for 5 of a stack of
// 3 at a Cost of 20 sells 3 and brings 60.
void sell_item(Global& g, int64_t slot, int64_t count) {
    Value* st = item_stack(g, slot, "Inventory", "sell_item");
    // A count of 0 is a quiet no-op, tested ahead of known_item so that it logs nothing.
    if (!st || stack_item(*st) == -1 || count == 0 ||
        !known_item(g.table("items"), *st, slot, "Inventory", "sell_item", "nothing sold"))
        return;
    const Table& items = g.table("items");
    const int64_t item = stack_item(*st);
    if (count < 0) {
        console().err("sell_item: cannot sell " + std::to_string(count) + " units; nothing sold");
        return;
    }
    int64_t have = stack_count(*st);
    // The cut to what is there comes before the price is worked out, so no units are paid for that
    // the slot lacks.
    if (count > have) {
        console().err("sell_item: " + where(slot, "Inventory") + " holds " + std::to_string(have) + " units, not " +
                      std::to_string(count) + "; selling " + std::to_string(have));
        count = have;
    }
    // Set by times when the product had to be limited; the sale still goes through with the
    // limited sum.
    bool held = false;
    const Value proceeds = times(items.cell(item, "Cost"), count, &held);
    if (held)
        console().err("sell_item: " + std::to_string(count) + " units of item " + std::to_string(item) +
                      " bring more than money can hold; the sale brings " + serialize(proceeds));
    Value& money = g.own({"Core", "Currency", "Money"});
    money = add_amount(money, proceeds, "sell_item: money");
    st = &g.own({"Inventory", slot});  // the money write may have moved the record's values
    if (have - count <= 0)
        clear_item(g, slot, "Inventory");
    else
        st->at_mut(1) = have - count;
}

// Takes whole units off, the one in hand first. Discarding 1 from 3 units with 1 use left drops
// the partly used one and leaves 2 whole ones, so whoever needs the uses left must read them
// beforehand, as give_one does.
void discard_item(Global& g, int64_t slot, int64_t amount, std::string_view mode) {
    Value* st = item_stack(g, slot, mode, "discard_item");
    if (!st || stack_item(*st) == -1 ||
        !known_item(g.table("items"), *st, slot, mode, "discard_item", "nothing changed"))
        return;
    const Table& items = g.table("items");
    const int64_t item = stack_item(*st);
    int64_t count = sat_sub(stack_count(*st), amount);
    if (count <= 0) {
        clear_item(g, slot, mode);
        return;
    }
    st->at_mut(1) = count;
    st->at_mut(2) = items.cell(item, "Uses").i();  // the units left are whole
}

// Leaves the slot checks to item_stack, so an impossible slot is reported and nothing is written.
void clear_item(Global& g, int64_t slot, std::string_view mode) {
    if (Value* st = item_stack(g, slot, mode, "clear_item")) *st = Global::empty_stack();
}

namespace {

// Puts into the first selection cell the slots 1..`last` of `section` that pass.
void list_slots(Global& g, std::string_view section, int64_t last, bool (*listed)(const Value&)) {
    // Built aside and then set in one go, replacing whatever the selection cell held. If slots 2
    // and 5 pass, the cell becomes the list 2, 5.
    List slots;
    for (int64_t s = 1; s <= last; ++s)
        if (listed(g.peek({Key(section), Key(s)}))) slots.emplace_back(s);
    g.selected()[0].set(Value(std::move(slots)));
}

// Both tests look at the item number alone, so each slot falls in exactly one of the two lists,
// whatever its count says.
bool filled_stack(const Value& st) { return stack_item(st) != -1; }
bool empty_stack_slot(const Value& st) { return stack_item(st) == -1; }

}  // namespace

// The four roll-calls share one result cell, so a caller must read its list before the next call
// replaces it.
void inventory_check(Global& g) { list_slots(g, kStock, kStockSlots, empty_stack_slot); }
void inventory_filled(Global& g) { list_slots(g, kStock, kStockSlots, filled_stack); }
void pouch_check(Global& g) { list_slots(g, kPouch, kPouchSlots, empty_stack_slot); }
void pouch_filled(Global& g) { list_slots(g, kPouch, kPouchSlots, filled_stack); }

}  // namespace nubra::items
