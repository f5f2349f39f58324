#include "scenes/town/amount_field.hpp"

#include <optional>
#include <string>

#include "game/global.hpp"
#include "game/pictures.hpp"
#include "game/screen.hpp"
#include "game/shell.hpp"
#include "game/shop.hpp"
#include "game/travel.hpp"

namespace nubra {

AmountField::AmountField(engine::Node& root, double x, double y, int64_t limit) : limit_(limit < 0 ? 0 : limit) {
    field_ = &root.add<engine::TextField>();
    field_->name = "amount";
    field_->x = x;
    field_->y = y;
    field_->width = 48;
    show();
}

bool AmountField::handle(const engine::InputEvent& ev, Shell& shell) {
    const int64_t by = travel::key_step(ev);
    if (by == 0) return false;
    const std::optional<int64_t> to = shop::step_amount(value_, limit_, by);
    if (!to) {
        shell.beeper_cancel();
        return true;
    }
    value_ = *to;
    show();
    shell.beeper_select();
    return true;
}

void item_heading(engine::Node& root, Global& g, int64_t item) {
    const Table& items = g.table("items");
    auto& picture = root.add<engine::Sprite>(item_picture(item), 3, 1);
    picture.name = "item";
    picture.centered = true;
    picture.x = 32;
    picture.y = 42;
    picture.visible = items.has_row(item);
    auto& name = root.add<engine::Label>(items.has_row(item) ? items.cell(item, "Label").s() : "?");
    name.name = "name";
    name.x = 54;
    name.y = 34;
    name.color = kInk;
    name.width = 120;
}

void AmountField::show() { field_->text = std::to_string(value_); }

}  // namespace nubra
