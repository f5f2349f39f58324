/*
 * Steps through the home shop's goods, a list of item ids read once on entry and indexed by
 * global.Select. Keys become steps for move, which redraws through show; accept writes the item id
 * to selection cell 1 and lets shop::ready_buy decide whether the buy screen opens. enter builds
 * the heading, price label and arrows before the first show, which fills them.
 */
#include "scenes/town/shop_item.hpp"

#include <string>

#include "game/shop.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {

// The item's box in the picture, and the text beside it.
constexpr double kItemX = 32, kItemY = 48;
constexpr double kTextX = 62;
constexpr int kTextWidth = 108;

// A text price is shown as it stands and a number takes the money format; a value of another kind
// leaves the price blank.
std::string cell_text(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_number()) return shop::money_text(v);
    return "";
}

}  // namespace

void ShopItem::enter() {
    goods_ = shop::goods(global);
    if (came_from({label::kShopBuy})) {
        shell.beeper_cancel();
    } else if (came_from({label::kShop})) {
        shell.beeper_pickup();
    } else {
        // From the shop menu (with the accept beep) or anywhere else: the first item.
        entry_beep({label::kHomeShop});
        global.Select = 0;
    }
    // Back from the buy screen the cursor is on the item last chosen.
    if (global.Select < 0 || global.Select >= int64_t(goods_.size())) global.Select = 0;

    show_picture("res/screen/shop_item.png", 1);
    ItemHeading::Layout l;
    l.box_x = kItemX, l.box_y = kItemY, l.name_x = kTextX, l.name_y = 32, l.name_width = kTextWidth;
    l.uses = true, l.caption_x = kTextX, l.uses_x = 106, l.uses_y = 80;
    heading_ = std::make_unique<ItemHeading>(root(), l);
    price_ = &text("", 106, 62);
    price_->name = "price";
    arrows_ = std::make_unique<ListArrows>(root());

    show();
    // Replaces the name the previous screen left, so it must follow the entry tests that depend on
    // that name.
    global.Screen = label::kShopItem;
    // The buy screen counts the item as already held only if it finds kItemExists in this cell.
    global.selected()[2].set(Value(shop::kItemOk));
}

void ShopItem::show() {
    arrows_->show(global.Select, int64_t(goods_.size()));
    // This must return before goods_ is indexed, because enter leaves the cursor at 0 even when
    // the list is empty.
    if (goods_.empty()) {
        heading_->show_nothing("Nothing for sale");
        price_->text = "";
        return;
    }
    const int64_t item = goods_[size_t(global.Select)];
    const Table& items = global.table("items");
    heading_->show(global, item, items.cell(item, "Uses").i());
    price_->text = cell_text(items.cell(item, "Value"));
}

void ShopItem::move(int64_t by) {
    const travel::Step s = travel::step(global.Select, int64_t(goods_.size()), by);
    if (!s.moved) return shell.beeper_cancel();
    global.Select = s.cursor;
    show();
    shell.beeper_select();
}

void ShopItem::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (const int64_t by = travel::key_step(ev)) {
        move(by);
    } else if (ev.pressed(Action::Accept)) {
        if (goods_.empty()) return shell.beeper_cancel();
        const int64_t item = goods_[size_t(global.Select)];
        // Stored before the test below, so the id stays in the cell even when the purchase is
        // refused.
        global.selected()[1].set(Value(item));
        if (!shop::ready_buy(global, item)) return shell.beeper_cancel();
        go(stem::kShopBuy);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kHomeShop);
    }
}

}  // namespace nubra
