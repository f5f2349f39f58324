/*
 * Buys units of the supply that selection cell 0 names, then returns to the refill menu. Without a
 * valid supply the screen still opens, but accept is refused. The amount field drives the cost
 * line, and a completed purchase leaves kRefillOk in global.Screen, which the menu answers with
 * the pickup beep.
 */
#include "scenes/town/shop_refill.hpp"

#include <string>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/shop.hpp"

namespace nubra {

namespace {
// The supplies' names as the player reads them.
constexpr const char* kShown[] = {"Food", "Medicine", "Bandages"};
}  // namespace

void ShopRefill::enter() {
    shell.beeper_accept();
    enter_as(label::kShopRefill);
    supply_ = shop::supply(global.selected()[0]);
    if (!supply_)
        console().err("The refill screen was given no supply (0 to 2) but " + ops::shown(global.selected()[0]) +
                      "; nothing can be bought");
    show_picture("res/screen/shop_refill.png", 1);
    for (size_t i = 0; i < 3; ++i)
        if (supply_ && *supply_ == shop::kSupplies[i]) text(kShown[i], 20, 34).name = "supply";
    text("Cash:" + shop::money_text(money(global).get()), 20, 62).name = "cash";
    cost_ = &text("", 20, 76);
    cost_->name = "cost";
    amount_ = std::make_unique<AmountField>(root(), 106, 99, shop::kRefillLimit);
    show_cost();
}

// At 100 a unit, an amount of 12 shows "Cost:1200".
void ShopRefill::show_cost() { cost_->text = "Cost:" + std::to_string(amount_->value() * shop::kSupplyPrice); }

void ShopRefill::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (amount_->handle(ev, shell)) return show_cost();
    if (ev.pressed(Action::Accept)) {
        // The supply is tested first, so it is not read when missing. Either refusal keeps the
        // player here.
        if (!supply_ || !shop::refill(global, *supply_, amount_->value())) return shell.beeper_cancel();
        global.Screen = label::kRefillOk;
        go(stem::kRefillMenu);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kRefillMenu);
    }
}

}  // namespace nubra
