#include "scenes/town/shop_item.hpp"

#include <string>

#include "game/pictures.hpp"
#include "game/shop.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {

// The item's box in the picture, and the text beside it.
constexpr double kItemX = 32, kItemY = 48;
constexpr double kTextX = 62;
constexpr int kTextWidth = 108;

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
    item_ = &root().add<engine::Sprite>();
    item_->name = "item";
    item_->hframes = 3;
    item_->centered = true;
    item_->x = kItemX;
    item_->y = kItemY;
    name_ = &text("", kTextX, 32);
    name_->name = "name";
    name_->width = kTextWidth;
    price_ = &text("", 106, 62);
    price_->name = "price";
    uses_caption_ = &text("Uses", kTextX, 80);
    uses_caption_->name = "uses_caption";
    uses_ = &text("", 106, 80);
    uses_->name = "uses";
    arrows_ = std::make_unique<ListArrows>(root());

    show();
    global.Screen = label::kShopItem;
    global.selected()[2].set(Value(shop::kItemOk));
}

void ShopItem::show() {
    arrows_->show(global.Select, int64_t(goods_.size()));
    if (goods_.empty()) {
        item_->visible = false;
        name_->text = "Nothing for sale";
        price_->text = "";
        uses_caption_->visible = uses_->visible = false;
        return;
    }
    const int64_t item = goods_[size_t(global.Select)];
    const Table& items = global.table("items");
    item_->visible = true;
    item_->texture = item_picture(item);
    name_->text = cell_text(items.cell(item, "Label"));
    price_->text = cell_text(items.cell(item, "Value"));
    const int64_t uses = items.cell(item, "Uses").i();
    uses_caption_->visible = uses_->visible = uses > 1;
    uses_->text = std::to_string(uses);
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
        global.selected()[1].set(Value(item));
        if (!shop::ready_buy(global, item)) return shell.beeper_cancel();
        go(stem::kShopBuy);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kHomeShop);
    }
}

}  // namespace nubra
