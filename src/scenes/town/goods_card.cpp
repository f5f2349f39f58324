#include "scenes/town/goods_card.hpp"

#include "game/pictures.hpp"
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

engine::Label& add_label(engine::Node& root, const std::string& name, const std::string& s, double x, double y) {
    auto& l = root.add<engine::Label>(s);
    l.name = name;
    l.x = x;
    l.y = y;
    l.color = kInk;
    return l;
}

}  // namespace

GoodsCard::GoodsCard(engine::Node& root) : arrows_(root) {
    item_ = &root.add<engine::Sprite>();
    item_->name = "item";
    item_->hframes = 3;
    item_->centered = true;
    item_->x = kItemX;
    item_->y = kItemY;
    name_ = &root.add<NarrowLabel>();
    name_->name = "name";
    name_->color = kInk;
    name_->max_chars = 18;
    name_->x = kTextX;
    name_->y = kNameY;
    price_ = &add_label(root, "price", "", kValueX, kPriceY);
    uses_caption_ = &add_label(root, "uses_caption", "Uses", kTextX, kUsesY);
    uses_ = &add_label(root, "uses", "", kValueX, kUsesY);
}

void GoodsCard::show(Global& g, int64_t item, int64_t price, int64_t at, int64_t count) {
    arrows_.show(at, count);
    item_->visible = true;
    item_->texture = item_picture(item);
    name_->text = store::item_label(g, item);
    price_->text = std::to_string(price);
    const int64_t uses = store::item_uses(g, item);
    uses_caption_->visible = uses_->visible = uses > 1;
    uses_->text = std::to_string(uses);
}

void GoodsCard::show_nothing(const std::string& line) {
    arrows_.show(0, 1);
    item_->visible = false;
    name_->text = line;
    price_->text = "";
    uses_caption_->visible = uses_->visible = false;
}

}  // namespace nubra
