/*
 * Sells part of the inventory stack whose slot is in selection cell 0. The item comes from the
 * slot itself; the id in cell 1 is only compared with it, and a mismatch is reported without
 * stopping the sale. The amount field's value feeds both the proceeds line and the sale.
 */
#include "scenes/town/shop_sell.hpp"

#include <string>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/shop.hpp"

namespace nubra {

void ShopSell::enter() {
    Ref slot = global.selected()[0];
    slot_ = slot.is_number() ? slot.i() : 0;
    // Slot 51, or the 0 that replaces a non-number, is unknown: it reads as an empty stack and
    // gets a limit of 0, without a call to sell_limit.
    const bool known_slot = slot_ >= 1 && slot_ <= 50;
    const Value stack = known_slot ? global.N()["Inventory"][Key(slot_)].get() : Global::empty_stack();
    item_ = ops::stack_item(stack);
    Ref handed = global.selected()[1];
    if (!known_slot || !handed.is_number() || handed.i() != item_)
        console().err("The sell screen was handed slot " + ops::shown(slot) + " and item " + ops::shown(handed) +
                      "; selling what the slot holds");
    const bool used = global.selected()[2].is_text() && global.selected()[2].s() == shop::kItemUsed;
    shell.beeper_accept();

    show_picture("res/screen/shop_sell.png", 1);
    item_heading(root(), global, item_);
    text("Own:" + std::to_string(ops::stack_count(stack)), 20, 62).name = "own";
    proceeds_ = &text("", 20, 76);
    proceeds_->name = "proceeds";
    amount_ = std::make_unique<AmountField>(root(), 106, 99, known_slot ? shop::sell_limit(global, slot_, used) : 0);
    show_proceeds();
}

void ShopSell::show_proceeds() {
    proceeds_->text = "Cash:" + shop::money_text(shop::proceeds(global, item_, amount_->value()));
}

void ShopSell::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (amount_->handle(ev, shell)) return show_proceeds();
    if (ev.pressed(Action::Accept)) {
        // An amount of 0 skips the sale but still leaves for the shop by the accept route.
        if (amount_->value() > 0) items::sell_item(global, slot_, amount_->value());
        global.Screen = label::kShopSell;
        go(stem::kHomeShop);
    } else if (ev.pressed(Action::Cancel)) {
        // Back to the stock, still selling.
        global.Screen = label::kHomeShop;
        go(stem::kInventory);
    }
}

}  // namespace nubra
