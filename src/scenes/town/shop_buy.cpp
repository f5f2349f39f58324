/*
 * Buys a number of one item on behalf of the screen that opened it. enter finds that screen's row
 * in kCallers and reads the slot, the item and the stack marker from selection cells 0 to 2, so
 * the caller must fill them first. The row's factor prices both the cost line and the purchase,
 * and its names and stems decide where the player goes afterwards.
 */
#include "scenes/town/shop_buy.hpp"

#include <string>

#include "core/console.hpp"
#include "game/shop.hpp"

namespace nubra {

const ShopBuy::Caller ShopBuy::kCallers[] = {
    {label::kShopItem, 1.0, label::kShop, stem::kShopItem, label::kShopBuy, stem::kShopItem},
    // The depot's goods come from afar: half as dear again, unrounded.
    {label::kStoreShop, 1.5, label::kShop, stem::kStoreShop, label::kShopBuy, stem::kStoreShop},
    {label::kEateryMenu, 1.0, label::kEateryFeed, stem::kHomeEatery, label::kEateryBuy, stem::kEateryMenu},
};

void ShopBuy::enter() {
    caller_ = caller_row(kCallers);
    if (!caller_) {
        console().err("The buy screen was opened from \"" + global.Screen +
                      "\", which it does not serve; buying for the shop");
        // The first row stands in, so caller_ is not null when show_cost and input use it.
        caller_ = &kCallers[0];
    }
    Ref slot = global.selected()[0];
    Ref item = global.selected()[1];
    slot_ = slot.is_number() ? slot.i() : 0;
    item_ = item.is_number() ? item.i() : -1;
    exists_ = global.selected()[2].is_text() && global.selected()[2].s() == shop::kItemExists;
    shell.beeper_accept();

    show_picture("res/screen/shop_buy.png", 1);
    item_heading(root(), global, item_);
    // The money held is written once, as it stood on entry.
    text("Cash:" + shop::money_text(money(global).get()), 20, 62).name = "cash";
    cost_ = &text("", 20, 76);
    cost_->name = "cost";
    // The field must exist before show_cost, which reads its value.
    amount_ = std::make_unique<AmountField>(root(), 106, 99, shop::buy_limit(global, slot_, exists_));
    show_cost();
}

void ShopBuy::show_cost() {
    cost_->text = "Cost:" + shop::money_text(shop::cost(global, item_, amount_->value(), caller_->factor));
}

void ShopBuy::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (amount_->handle(ev, shell)) return show_cost();
    if (ev.pressed(Action::Accept)) {
        if (!shop::buy(global, slot_, item_, amount_->value(), exists_, caller_->factor)) return shell.beeper_cancel();
        // The name left here shapes the next entry: the goods list answers kShop with the pickup
        // beep and kShopBuy, left by a cancel, with the cancel beep.
        global.Screen = caller_->bought_name;
        go(caller_->bought_to);
    } else if (ev.pressed(Action::Cancel)) {
        global.Screen = caller_->back_name;
        go(caller_->back_to);
    }
}

}  // namespace nubra
