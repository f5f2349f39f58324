/*
 * Keeps a number and its text in step: an accepted move changes value_ first and then redraws the
 * field. shop::step_amount() decides whether a move is possible.
 */
#include "scenes/town/amount_field.hpp"

#include <optional>
#include <string>

#include "game/global.hpp"
#include "game/item_heading.hpp"
#include "game/screen.hpp"
#include "game/shell.hpp"
#include "game/shop.hpp"
#include "game/travel.hpp"

namespace nubra {

// A negative limit becomes 0, which leaves 0 as the one possible amount.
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
    // No direction key: false leaves the event to the caller.
    if (by == 0) return false;
    const std::optional<int64_t> to = shop::step_amount(value_, limit_, by);
    // At a bound the amount and its text stay as they are, yet the key counts as handled.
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
    ItemHeading::Layout l;
    l.box_x = 32, l.box_y = 42, l.name_x = 54, l.name_y = 34, l.name_width = 120;
    ItemHeading(root, l).show(g, item);  // its nodes stay under the screen's root
}

void AmountField::show() { field_->text = std::to_string(value_); }

}  // namespace nubra
