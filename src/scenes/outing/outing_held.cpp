/*
 * Runs the held-item screen in two phases, a timed splash and a three-entry menu. Everything is
 * built on entry, with the menu picture hidden until end_splash swaps the two and sets
 * menu_shown_. Input checks that flag, since keys are read during the splash too. The row in kind_
 * supplies the screens to go to, so a melee and a venture share the code.
 */
#include "scenes/outing/outing_held.hpp"

#include <string>
#include <utility>

#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/outing.hpp"
#include "game/pictures.hpp"

namespace nubra {

namespace {

constexpr int kBiomeFrameWidth = 420;  // one biome of the landscapes

}  // namespace

void OutingHeld::enter() {
    enter_as(kind_.held);
    shell.beeper_find();
    show_list("res/screen/outing_held.png", 3);
    picture->visible = false;

    const Ref leader = outing::leader(global);
    // A melee skips this block and leaves world_ null, which end_splash has to test for.
    if (kind_.venture) {
        const bool night = Calendar(global).night();
        const std::string path = std::string("res/screen/world_biomes_") + (night ? "Night" : "Day") + ".png";
        world_ = &root().add<engine::Sprite>(path);
        world_->name = "World";
        const auto size = engine().picture_size(path);
        // The frame count comes from the picture's width: 1260 pixels would give 1260 / 420 = 3
        // biomes. An unknown size or a picture narrower than one biome counts as a single frame.
        world_->hframes = size && size->first >= kBiomeFrameWidth ? size->first / kBiomeFrameWidth : 1;
        const int64_t area = OutingView(global).location().i();
        const Table& areas = global.table("areas");
        // An area without a row in the table falls back to frame 0.
        world_->frame = int(areas.has_row(area) ? areas.cell(area, "BiomeID").i() : 0);
        world_->centered = true;
        world_->x = 90;
        world_->y = 64;
    }
    splash_ = &root().add<engine::Node>();
    splash_->name = "Splash";
    splash_->add<engine::Sprite>("res/screen/outing_held_splash.png");
    leader_ = &splash_->add<Figure>(Look::of(leader), 8);
    leader_->name = "Leader";
    leader_->centered = true;
    leader_->x = kLeaderX;
    leader_->y = kLeaderY;
    auto& item = splash_->add<engine::Sprite>(item_picture(ops::stack_item(OutingView::held(leader))), 3, 1);
    item.name = "Item";
    item.centered = true;
    item.x = kItemX;
    item.y = kItemY;
    mark_ = &splash_->add<engine::Sprite>("res/screen/outing_held_mark.png");
    mark_->name = "Mark";
    mark_->centered = true;
    mark_->x = kLeaderX + 14;
    mark_->y = kLeaderY - 24;

    // The mark shows for the first second, the leader's second pose for another, then the menu
    // opens. The id is kept so that Accept can cut this short.
    splash_timer_ = sequence()
                        .wait(kSplashSeconds)
                        .then([this] {
                            mark_->visible = false;
                            leader_->pose(5);
                        })
                        .wait(kSplashSeconds)
                        .then([this] { end_splash(); })
                        .start();
}

void OutingHeld::end_splash() {
    // Accept can get here before the timer does; without the cancel the remaining steps would
    // still run and end the splash a second time.
    cancel_sequence(splash_timer_);
    splash_->visible = false;
    if (world_) world_->visible = false;
    picture->visible = true;
    menu_shown_ = true;
}

void OutingHeld::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Up)) {
        if (menu_shown_ && global.Select > 0) menu_up();
    } else if (ev.pressed(Action::Down)) {
        // During the splash Down gives the cancel sound and Up is silent; neither moves the hidden
        // cursor.
        if (!menu_shown_)
            shell.beeper_cancel();
        else if (global.Select < 2)
            menu_down();
    } else if (ev.pressed(Action::Accept)) {
        // Accept ends the splash, and the same press takes the entry at the cursor.
        if (!menu_shown_) end_splash();
        choose(global.Select);
    } else if (ev.pressed(Action::Cancel)) {
        go(kind_.itemmenu);
    }
}

void OutingHeld::choose(int64_t entry) {
    if (entry == 0) return use();
    if (entry == 1) return give();
    put_back();
}

// The item's id is read and stored in selected()[1] before spend_held takes the held item, so the
// item use can still learn what was used.
void OutingHeld::use() {
    const int64_t item = ops::stack_item(OutingView::held(outing::leader(global)));
    if (!items::outing_usable(global, item)) return shell.beeper_cancel();
    global.selected()[1].set(Value(item));
    outing::spend_held(global);
    go(kind_.useitem);
}

void OutingHeld::give() {
    // Fills selected()[0] with the pouch's slots, so it must run before the emptiness test and
    // before the inventory opens.
    items::pouch_filled(global);
    if (global.selected()[0].list().empty()) return shell.beeper_cancel();
    go(stem::kInventory);
}

void OutingHeld::put_back() {
    const outing::PutBack done = outing::put_back(global);
    // When the pouch is full or nothing is held, the menu stays open with the cancel sound.
    if (done == outing::PutBack::Full || done == outing::PutBack::Nothing) return shell.beeper_cancel();
    global.Screen = kind_.held;
    go(kind_.menu);
}

}  // namespace nubra
