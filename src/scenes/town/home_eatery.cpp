/*
 * Browses the dishes one at a time and passes the chosen one to the eatery menu in Selected[1].
 * enter fetches the dishes and settles the cursor before it builds the card, and show redraws that
 * card from global.Select after each list move.
 */
#include "scenes/town/home_eatery.hpp"

#include "game/store.hpp"

namespace nubra {

void HomeEatery::enter() {
    dishes_ = store::dishes(global);
    if (came_from({label::kTravelHome})) {
        shell.beeper_accept();
        global.Select = 0;
    } else {
        entry_beep({label::kEateryFeed}, {label::kEateryMenu, label::kEateryBuy});
    }
    // The cursor kept from an earlier visit may lie past the end of the list; with two dishes a
    // stale 2 goes back to 0.
    if (global.Select < 0 || global.Select >= int64_t(dishes_.size())) global.Select = 0;
    show_picture("res/screen/home_eatery.png", 1);
    card_ = std::make_unique<GoodsCard>(root());
    show();
    global.Screen = label::kHomeEatery;
}

void HomeEatery::show() {
    if (dishes_.empty()) return card_->show_nothing("Closed today");
    const int64_t dish = dishes_[size_t(global.Select)];
    card_->show(global, dish, store::item_price(global, dish), global.Select, int64_t(dishes_.size()));
}

void HomeEatery::input(const engine::InputEvent& ev) {
    using engine::Action;
    choices = int(dishes_.size());
    if (list_buttons(ev)) return show();
    if (ev.pressed(Action::Cancel)) return go(stem::kTravelHome);
    if (!ev.pressed(Action::Accept)) return;
    if (dishes_.empty()) return shell.beeper_cancel();
    global.clear_selected();
    global.selected()[1].set(Value(dishes_[size_t(global.Select)]));
    go(stem::kEateryMenu);
}

}  // namespace nubra
