/*
 * Keeps a three-row list and the amount held in step: global.Select picks the supply, and each
 * event the list handles rewrites the amount. Accept copies the cursor into selection cell 0, from
 * which the refill screen reads its supply.
 */
#include "scenes/town/refill_menu.hpp"

#include <string>

#include "game/shop.hpp"

namespace nubra {

void RefillMenu::enter() {
    if (came_from({label::kRefillOk}))
        shell.beeper_pickup();
    else
        entry_beep({label::kHomeShop}, {label::kShopRefill, label::kShopItem});
    enter_as(label::kRefillMenu);
    show_list("res/screen/refill_menu.png", 3);
    own_ = &text("", 20, 104);
    own_->name = "own";
    show_own();
}

void RefillMenu::show_own() {
    // The cursor indexes the array unchecked, so it must already name a supply here.
    const std::string_view supply = shop::kSupplies[global.Select];
    own_->text = "Own:" + shop::money_text(currency(global, Key(supply)).get());
}

void RefillMenu::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return show_own();
    if (ev.pressed(Action::Accept)) {
        global.selected()[0].set(Value(global.Select));
        go(stem::kShopRefill);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kHomeShop);
    }
}

}  // namespace nubra
