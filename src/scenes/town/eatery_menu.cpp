/*
 * Offers two ways to buy the dish whose number arrives in Selected[1]: eating it on the spot or
 * taking it home. enter copies that number and fills the other Selected cells, input moves a
 * private cursor, and Accept runs eat_here or take_home, each of which tests the dish again before
 * it changes the scene.
 */
#include "scenes/town/eatery_menu.hpp"

#include "game/shop.hpp"
#include "game/store.hpp"

namespace nubra {

namespace {
constexpr int kChoices = 2;
}  // namespace

void EateryMenu::enter() {
    dish_ = global.selected()[1].i();
    text("Cash:" + shop::money_text(money(global).get()), 20, 94).name = "cash";
    text("Cost:" + std::to_string(store::item_price(global, dish_)), 20, 106).name = "cost";
    entry_beep({label::kHomeEatery}, {label::kEateryBuy});
    global.Screen = label::kEateryMenu;
    cursor_ = 0;
    global.selected()[0].set(Value(List{}));
    global.selected()[2].set(Value(shop::kItemOk));
    show_picture("res/screen/eatery_menu.png", kChoices);
}

void EateryMenu::input(const engine::InputEvent& ev) {
    using engine::Action;
    const bool back = ev.pressed(Action::Up) || ev.pressed(Action::Left);
    const bool on = ev.pressed(Action::Down) || ev.pressed(Action::Right);
    if (back || on) {
        const int to = cursor_ + (on ? 1 : -1);
        // The cursor stops at both ends: from 0 a step back gives -1, from 1 a step on gives 2,
        // and either beeps cancel and leaves cursor and frame alone.
        if (to < 0 || to >= kChoices) return shell.beeper_cancel();
        cursor_ = to;
        picture->frame = cursor_;
        return shell.beeper_select();
    }
    if (ev.pressed(Action::Cancel)) return go(stem::kHomeEatery);
    if (!ev.pressed(Action::Accept)) return;
    if (cursor_ == 0)
        eat_here();
    else
        take_home();
}

// The meal is paid for when it is served (by the feeding screen), so a meal that
// is not served costs nothing; here the purse is only looked into.
void EateryMenu::eat_here() {
    // The row test short-circuits, so no price is looked up here for an unknown dish.
    if (!global.table("items").has_row(dish_) || !shop::affordable(global, Value(store::item_price(global, dish_))))
        return shell.beeper_cancel();
    go(stem::kFeed);
}

void EateryMenu::take_home() {
    if (!global.table("items").has_row(dish_) || !shop::ready_buy(global, dish_)) return shell.beeper_cancel();
    go(stem::kShopBuy);
}

}  // namespace nubra
