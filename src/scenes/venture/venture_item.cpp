/*
 * Shows the leader beside a find for two seconds, then clears the scene away and puts up a
 * two-entry list. The timed sequence and the Accept key both lead to advance(), and menu_shown_
 * lets its body run only once. choose() settles the answer: entry 0 tries the pouch, any other
 * entry leaves the item, and Cancel counts as entry 1 even before the list is up.
 */
#include "scenes/venture/venture_item.hpp"

#include "game/items.hpp"
#include "game/venture.hpp"

namespace nubra {

namespace {

constexpr double kLeaderX = 70, kItemX = 112, kItemY = 92;

}  // namespace

void VentureItem::enter() {
    enter_as(label::kVentureItem);
    shell.beeper_find();
    show_list("res/screen/venture_item.png", 2);
    picture->name = "Menu";
    picture->visible = false;

    add_landscape();
    leader_ = add_figure(venture::leader(global), kLeaderX, "Leader");
    leader_->flip_h = true;
    leader_->pose(8);
    add_item(OutingView(global).encounter_item().i(), kItemX, kItemY);
    // The find glints; the leader's surprise shows above its head.
    auto& glint = root().add<engine::Sprite>("res/screen/venture_marks.png", 4, 1);
    glint.name = "Glint";
    glint.centered = true;
    glint.x = kItemX + 8;
    glint.y = kItemY - 8;
    glint.animations["glint"] = {{1, 2, 3, 2}, 6.0, true};
    glint.frame = 1;
    glint.play("glint");
    mark_ = &root().add<engine::Sprite>("res/screen/venture_marks.png", 4, 1);
    mark_->name = "Mark";
    mark_->centered = true;
    mark_->x = kLeaderX + 6;
    mark_->y = kGroundY - 24;
    // One second with the mark up, one second in pose 5, then the list, unless a press gets there
    // first.
    sequence_ = sequence()
                    .wait(1)
                    .then([this] {
                        mark_->visible = false;
                        leader_->pose(5);
                    })
                    .wait(1)
                    .then([this] { advance(); })
                    .start();
}

void VentureItem::advance() {
    if (menu_shown_) return;
    cancel_sequence(sequence_);
    // These are the names the nodes got in enter(), add_landscape() and add_item(); a name that
    // finds no node is passed over.
    for (const char* n : {"Landscape", "Leader", "Item", "Glint", "Mark"})
        if (engine::Node* node = root().find(n)) node->visible = false;
    picture->visible = true;
    menu_shown_ = true;
}

void VentureItem::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Cancel)) {
        choose(1);
        return;
    }
    if (menu_keys(ev, menu_shown_)) return;
    if (ev.pressed(Action::Accept)) {
        // Does nothing when the list is already up. On an early press it shows the list, and the
        // same press then picks the current entry.
        advance();
        choose(global.Select);
    }
}

void VentureItem::choose(int64_t entry) {
    OutingView(global).zone_type().set("Empty");
    if (entry == 0) {
        const int64_t item = OutingView(global).encounter_item().i();
        const int64_t slot = venture::pouch_slot_for(global, item);
        // A negative slot means the pouch has no place for this item. The scene stays on its list,
        // so the second entry or Cancel still leads out.
        if (slot < 0) {
            shell.beeper_cancel();  // a pouch of other things: it can only be left
            return;
        }
        items::add_item(global, slot, item, 1, "Pouch");
        back_to_walk();
        return;
    }
    global.Screen = label::kVentureEncounter;
    back_to_walk();
}

}  // namespace nubra
