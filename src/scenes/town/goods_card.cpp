/*
 * Shows one list item with its price beside arrows that tell where it stands in the list. The
 * constructor builds the parts once; show and show_nothing then refill them, so one card serves a
 * whole list.
 */
#include "scenes/town/goods_card.hpp"

#include "game/screen.hpp"
#include "game/store.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {

// The goods pictures' item box and the lines beside it.
constexpr double kItemX = 32, kItemY = 48;
constexpr double kTextX = 58;
constexpr double kNameY = 34, kPriceY = 58, kUsesY = 72;
constexpr double kValueX = 104;

ItemHeading::Layout goods_layout() {
    ItemHeading::Layout l;
    l.box_x = kItemX, l.box_y = kItemY, l.name_x = kTextX, l.name_y = kNameY, l.name_chars = 18;
    l.uses = true, l.caption_x = kTextX, l.uses_x = kValueX, l.uses_y = kUsesY;
    return l;
}

}  // namespace

GoodsCard::GoodsCard(engine::Node& root) : arrows_(root), heading_(root, goods_layout()) {
    price_ = &ink_label(root, "", kValueX, kPriceY, "price");
}

void GoodsCard::show(Global& g, int64_t item, int64_t price, int64_t at, int64_t count) {
    arrows_.show(at, count);
    heading_.show(g, item, store::item_uses(g, item));
    price_->text = std::to_string(price);
}

void GoodsCard::show_nothing(const std::string& line) {
    // Position 0 of 1 stands for the empty list, so the arrows get a count of one and not zero.
    arrows_.show(0, 1);
    heading_.show_nothing(line);
    price_->text = "";
}

}  // namespace nubra
