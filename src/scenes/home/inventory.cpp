#include "scenes/home/inventory.hpp"

#include <utility>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"

namespace nubra {

namespace {

// Where the stack is drawn: the picture in the background's box, its name and
// count beside it, the uses under them.
constexpr double kItemX = 27, kItemY = 43;
constexpr double kTextX = 48;
constexpr int kTextWidth = 124;

}  // namespace

// Every caller opens the screen on a list that holds at least one stack.
const Inventory::Caller Inventory::kCallers[] = {
    // The item menu at home, the stock and pouch menus' cancel, and their return after a change.
    {label::kInventoryStock, false, Beep::Accept, label::kInventoryStock},
    {label::kInventoryPouch, true, Beep::Accept, label::kInventoryPouch},
    {label::kStockMenu, false, Beep::Cancel, label::kInventoryStock},
    {label::kPouchMenu, true, Beep::Cancel, label::kInventoryPouch},
    {label::kStockOk, false, Beep::Pickup, label::kInventoryStock},
    {label::kPouchOk, true, Beep::Pickup, label::kInventoryPouch},
    // Selling at the shop.
    {label::kHomeShop, false, Beep::Accept, label::kHomeShop},
    // The outing item menus: the leader uses a pouch item, or takes one to hold.
    {label::kVentureItemmenu, true, Beep::Accept, label::kVentureItemmenu},
    {label::kVentureHeld, true, Beep::Accept, label::kVentureHeld},
    {label::kMeleeItemmenu, true, Beep::Accept, label::kMeleeItemmenu},
    {label::kMeleeHeld, true, Beep::Accept, label::kMeleeHeld},
};

// Accept: the stock and pouch menus, the shop's sale, an outing's use or holding.
// Cancel: back to the menu that opened the list. Every caller's mode is here.
const Inventory::Mode Inventory::kModes[] = {
    {label::kInventoryStock, &Inventory::open_menu, {{}, stem::kStockMenu}, {label::kInventory, stem::kGearItem}},
    {label::kInventoryPouch, &Inventory::open_menu, {{}, stem::kPouchMenu}, {label::kInventory, stem::kGearItem}},
    {label::kHomeShop, &Inventory::sell, {{}, stem::kShopSell}, {{}, stem::kHomeShop}},
    {label::kVentureItemmenu,
     &Inventory::outing_use,
     {{}, stem::kVentureUseitem},
     {label::kVentureUseitem, stem::kVentureItemmenu}},
    {label::kVentureHeld,
     &Inventory::outing_hold,
     {label::kVentureUseitem, stem::kVentureItemmenu},
     {label::kVentureUseitem, stem::kVentureItemmenu}},
    {label::kMeleeItemmenu,
     &Inventory::outing_use,
     {{}, stem::kMeleeUseitem},
     {label::kMeleeUseitem, stem::kMeleeItemmenu}},
    {label::kMeleeHeld,
     &Inventory::outing_hold,
     {label::kMeleeUseitem, stem::kMeleeItemmenu},
     {label::kMeleeUseitem, stem::kMeleeItemmenu}},
};

void Inventory::enter() {
    caller_ = caller_row(kCallers);
    if (!caller_) {
        console().err("The inventory was opened from \"" + global.Screen +
                      "\", which it does not serve; showing the stock");
        caller_ = &kCallers[0];
    } else if (caller_->beep == Beep::Accept) {
        shell.beeper_accept();
    } else if (caller_->beep == Beep::Cancel) {
        shell.beeper_cancel();
    } else if (caller_->beep == Beep::Pickup) {
        shell.beeper_pickup();
    }
    enter_as(caller_->mode);
    for (const Mode& m : kModes)
        if (m.mode == caller_->mode) mode_ = &m;
    if (caller_->pouch)
        items::pouch_filled(global);
    else
        items::inventory_filled(global);
    for (const Value& s : global.selected()[0].list()) slots_.push_back(s.i());

    show_picture(caller_->pouch ? "res/screen/select_pouch.png" : "res/screen/select_item.png", 2);
    ItemHeading::Layout l;
    l.box_x = kItemX, l.box_y = kItemY, l.name_x = kTextX, l.name_y = 30, l.name_width = kTextWidth;
    l.wrap_words = true;
    l.uses = true, l.uses_caption = "Uses left:", l.caption_x = 22, l.uses_x = 110, l.uses_y = 79;
    l.item_node = "Item", l.name_node = "Name", l.caption_node = "UsesCaption", l.uses_node = "Uses";
    heading_ = std::make_unique<ItemHeading>(root(), l);
    count_ = &text("", kTextX + 32, 53);
    count_->name = "Count";
    marker_ = std::make_unique<ListPlace>(root(), 168, 112, ListPlace::Align::Right,
                                          ListArrows::Names{"Select", "SelectAnim"});

    if (slots_.empty())
        console().err(std::string("The inventory has no stack to show in the ") + std::string(collection()));
    show_stack();
}

std::string_view Inventory::collection() const { return caller_->pouch ? items::kPouch : items::kStock; }

int64_t Inventory::shown_item() const { return ops::stack_item(items::stack_at(global, shown_slot(), collection())); }

void Inventory::show_stack() {
    const int64_t n = int64_t(slots_.size());
    marker_->show(global.Select, n);
    if (n == 0) {
        heading_->show_nothing("Nothing here");
        count_->text = "";
        picture->frame = 0;
        return;
    }
    const Value st = items::stack_at(global, shown_slot(), collection());
    const int64_t uses = ops::stack_uses(st);
    heading_->show(global, ops::stack_item(st), uses);
    count_->text = std::to_string(ops::stack_count(st));
    picture->frame = uses > 1 ? 1 : 0;  // the uses' panel only with the uses in it
}

void Inventory::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (step_cursor(
            ev, int64_t(slots_.size()) - 1, [this] { show_stack(); }, false))
        return;
    if (ev.pressed(Action::Accept)) {
        if (slots_.empty()) return shell.beeper_cancel();
        global.selected()[1].set(Value(shown_slot()));
        (this->*mode_->accept)();
    } else if (ev.pressed(Action::Cancel)) {
        switch_to(mode_->back);
    }
}

void Inventory::switch_to(const Go& to) {
    if (!to.name.empty()) global.Screen = to.name;
    go(to.to);
}

// The stock or pouch menu, on the shown stack.
void Inventory::open_menu() { switch_to(mode_->on_accept); }

// The leader eats or uses the shown pouch item.
void Inventory::outing_use() {
    const int64_t item = shown_item();
    console().out(std::to_string(item));
    if (!items::outing_usable(global, item)) return shell.beeper_cancel();
    global.selected()[1].set(Value(item));
    items::use_item(global, shown_slot(), items::kPouch);
    switch_to(mode_->on_accept);
}

// The leader takes one unit of the shown pouch stack to hold.
void Inventory::outing_hold() {
    console().out(std::to_string(shown_item()));
    Ref leader = OutingView(global).leader();
    if (!leader.exists() || !leader.is_dict()) {
        console().err("No outing leader to hold an item");
        return shell.beeper_cancel();
    }
    std::optional<Value> held = items::give_one(global, OutingView::held(leader), shown_slot(), items::kPouch);
    if (!held) return shell.beeper_cancel();
    OutingView::held(OutingView(global).leader()).set(std::move(*held));
    switch_to(mode_->on_accept);
}

// A whole first unit sells as it is; a partly used one only with whole units behind it.
void Inventory::sell() {
    const std::string mark = items::sale_mark(global, shown_slot());
    if (mark.empty()) return shell.beeper_cancel();
    global.selected()[0].set(Value(shown_slot()));
    global.selected()[1].set(Value(shown_item()));
    global.selected()[2].set(Value(mark));
    switch_to(mode_->on_accept);
}

}  // namespace nubra
