/*
 * Carries out the egg, stock and pouch menu entries on the running game. The stack actions take
 * their slot from Selected[1], where the inventory screen left it, change the record, and mostly
 * end in finish(), which rebuilds the list and picks the next screen. Returning false asks the
 * menu for its cancel beep, so an action that has already beeped returns true.
 */
#include "scenes/home/item_actions.hpp"

#include <string>
#include <string_view>

#include "core/console.hpp"
#include "game/creature_view.hpp"
#include "game/game.hpp"
#include "game/home_life.hpp"
#include "game/items.hpp"
#include "game/party.hpp"
#include "game/screen_names.hpp"

namespace nubra::item_action {

namespace {

void go(Game& g, std::string_view stem) { g.engine.change_scene(std::string(stem)); }

int64_t chosen_slot(Game& g) { return g.global.selected()[1].i(); }

// Back to the list the stack came from while it holds a stack, else to the item
// menu.
void finish(Game& g, bool pouch) {
    // Refills Selected[0] after the change, so the test below sees whether the last stack has just
    // gone.
    Global& gl = g.global;
    if (pouch)
        items::pouch_filled(gl);
    else
        items::inventory_filled(gl);
    if (gl.selected()[0].list().empty()) {
        gl.Screen = label::kInventory;
        go(g, stem::kGearItem);
    } else {
        // These names match rows in the inventory's caller table, which choose the same list again
        // and the pickup beep.
        gl.Screen = pouch ? label::kPouchOk : label::kStockOk;
        go(g, stem::kInventory);
    }
}

}  // namespace

bool discard_egg(Game& g) {
    const int64_t slot = g.global.selected()[0].i();
    // Egg slots count from 1, so 0 is refused and kCartonSlots itself is accepted.
    if (slot < 1 || slot > kCartonSlots) {
        console().err("The egg menu has no egg slot " + std::to_string(slot) + "; nothing thrown away");
        return false;
    }
    // The slot stays in the carton and is overwritten with an ID of -1; no screen is switched
    // here.
    g.global.N()["Carton"][Key(slot)].set(Dict{{"ID", -1}, {"EggType", 0}});
    return true;
}

bool stock_use(Game& g) {
    Global& gl = g.global;
    gl.Screen = label::kStockMenu;
    const items::UseResult r = items::use_from_stock(gl, chosen_slot(g));
    // The menu's own beep, whatever the creature did with the item.
    g.shell.beeper_cancel();
    switch (r.what) {
        case items::StockUse::Feed:
            // Selected[1] held a slot until now; from here it holds the item to feed.
            gl.selected()[1].set(Value(r.item));
            go(g, stem::kFeed);
            break;
        case items::StockUse::Cure: go(g, stem::kCareCure); break;
        case items::StockUse::Refused:
            gl.Screen = label::kDutyReject;
            go(g, stem::kActiveRefuse);
            break;
        case items::StockUse::Nothing: break;
    }
    // True even when nothing happened, since the cancel beep has already sounded.
    return true;
}

bool stock_hold(Game& g) {
    Global& gl = g.global;
    gl.Screen = label::kStockMenu;
    const int64_t active = home::active_slot(gl);
    if (active < 0) return false;
    Ref held = Creature(gl, active).held();
    std::optional<Value> now = items::give_one(gl, held.get(), chosen_slot(g), items::kStock);
    // Without a result the held item is left as it was, and the menu stays open.
    if (!now) return false;
    held.set(std::move(*now));
    finish(g, false);
    return true;
}

bool stock_to_pouch(Game& g) {
    g.global.Screen = label::kStockMenu;
    // With no room in the pouch the stack stays, and the list is shown again all the same.
    if (!items::move_stack(g.global, chosen_slot(g), items::kStock, items::kPouch)) g.shell.beeper_cancel();
    finish(g, false);
    return true;
}

bool stock_discard(Game& g) {
    g.global.Screen = label::kStockMenu;
    items::clear_item(g.global, chosen_slot(g), items::kStock);
    finish(g, false);
    return true;
}

bool pouch_to_stock(Game& g) {
    // A failed move is refused and stays on the menu, whereas stock_to_pouch() beeps itself and
    // returns to the list.
    if (!items::move_stack(g.global, chosen_slot(g), items::kPouch, items::kStock)) return false;
    finish(g, true);
    return true;
}

bool pouch_discard(Game& g) {
    items::clear_item(g.global, chosen_slot(g), items::kPouch);
    finish(g, true);
    return true;
}

}  // namespace nubra::item_action
