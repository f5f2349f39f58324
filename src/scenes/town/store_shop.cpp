/*
 * Pages through the depot's goods, item ids read once on entry and indexed by global.Select. A
 * step redraws the card at the depot price; accept puts the id in selection cell 1 and opens the
 * buy screen if shop::ready_buy agrees.
 */
#include "scenes/town/store_shop.hpp"

#include "game/shop.hpp"
#include "game/store.hpp"
#include "game/travel.hpp"

namespace nubra {

void StoreShop::enter() {
    goods_ = store::depot_goods(global);
    if (came_from({label::kShopBuy})) {
        shell.beeper_cancel();
    } else if (came_from({label::kShop})) {
        shell.beeper_pickup();
    } else {
        // From the store menu (with the accept beep) or anywhere else: the first item.
        entry_beep({label::kSpecialStore});
        global.Select = 0;
    }
    // Back from the buy screen the cursor is on the item last chosen.
    if (global.Select < 0 || global.Select >= int64_t(goods_.size())) global.Select = 0;
    show_picture("res/screen/store_shop.png", 1);
    card_ = std::make_unique<GoodsCard>(root());
    show();
    // Must follow the entry tests on the previous name. The buy screen finds the depot's row, with
    // its factor of 1.5, by this name.
    global.Screen = label::kStoreShop;
    global.selected()[2].set(Value(shop::kItemOk));
}

void StoreShop::show() {
    // An empty list still has its cursor at 0, so this test must precede the indexing, as it does
    // in buy.
    if (goods_.empty()) return card_->show_nothing("Sold out");
    const int64_t item = goods_[size_t(global.Select)];
    card_->show(global, item, store::depot_price(global, item), global.Select, int64_t(goods_.size()));
}

void StoreShop::move(int64_t by) {
    const travel::Step s = travel::step(global.Select, int64_t(goods_.size()), by);
    // A step that goes nowhere returns before the cursor or the card changes.
    if (!s.moved) return shell.beeper_cancel();
    global.Select = s.cursor;
    show();
    shell.beeper_select();
}

void StoreShop::buy() {
    if (goods_.empty()) return shell.beeper_cancel();
    const int64_t item = goods_[size_t(global.Select)];
    global.selected()[1].set(Value(item));
    if (!shop::ready_buy(global, item)) return shell.beeper_cancel();
    go(stem::kShopBuy);
}

void StoreShop::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (const int64_t by = travel::key_step(ev))
        move(by);
    else if (ev.pressed(Action::Accept))
        buy();
    else if (ev.pressed(Action::Cancel))
        go(stem::kSpecialStore);
}

}  // namespace nubra
