/*
 * Builds two groups of nodes on entry, a splash and a two-entry menu, and shows one at a time. A
 * timer or an accept press swaps them through end_splash(). After that, put_back() and leave() are
 * the two ways out, both leading to the creature menu.
 */
#include "scenes/info/active_item.hpp"

#include "game/global_ops.hpp"
#include "game/home_life.hpp"
#include "game/info.hpp"
#include "game/narrow_label.hpp"
#include "game/pictures.hpp"

namespace nubra {

namespace {
// The splash: the creature and its item side by side (tools/assetgen/info_art.cpp).
constexpr double kSplashCreatureX = 62, kSplashItemX = 118, kSplashY = 70;
// The menu: the item in its box and its name beside it.
constexpr double kMenuItemX = 26, kMenuItemY = 42, kMenuNameX = 46, kMenuNameY = 38;
constexpr int kPose = 5;  // pleased
}  // namespace

void ActiveItem::enter() {
    enter_as(label::kActiveItem);
    shell.beeper_find();
    slot_ = global.selected()[0];

    // -1 stands for no item and remains when no creature is active. Both item sprites are then
    // still made, but with an empty path and hidden.
    int64_t item = -1;
    const int64_t active = home::active_slot(global);
    splash_nodes_ = &root().add<engine::Node>();
    splash_nodes_->name = "Splash";
    auto& back = splash_nodes_->add<engine::Sprite>("res/screen/active_item_splash.png", 1, 1);
    back.name = "SplashPicture";
    if (active >= 0) {
        const Creature c(global, active);
        item = ops::stack_item(c.held());
        auto& creature = splash_nodes_->add<Figure>(c.look(), kPose);
        creature.name = "Creature";
        creature.centered = true;
        creature.x = kSplashCreatureX;
        creature.y = kSplashY;
    }
    const std::string held_picture = item == -1 ? "" : item_picture(item);
    auto& held = splash_nodes_->add<engine::Sprite>(held_picture, 3, 1);
    held.name = "Item";
    held.centered = true;
    held.x = kSplashItemX;
    held.y = kSplashY;
    held.visible = item != -1;

    menu_nodes_ = &root().add<engine::Node>();
    menu_nodes_->name = "Menu";
    menu_nodes_->visible = false;
    auto& list = menu_nodes_->add<engine::Sprite>("res/screen/active_item.png", 2, 1);
    list.name = "MenuPicture";
    picture = &list;
    choices = 2;
    auto& small = menu_nodes_->add<engine::Sprite>(held_picture, 3, 1);
    small.name = "MenuItem";
    small.centered = true;
    small.x = kMenuItemX;
    small.y = kMenuItemY;
    small.visible = item != -1;
    auto& name = menu_nodes_->add<NarrowLabel>();
    name.name = "ItemName";
    name.color = kInk;
    name.max_chars = 20;
    name.x = kMenuNameX;
    name.y = kMenuNameY;
    // An item without a row in the table leaves the name empty.
    if (global.table("items").has_row(item)) name.text = global.table("items").cell(item, "Label").s();

    after(kSplashSeconds, [this] { end_splash(); });
}

void ActiveItem::end_splash() {
    // Takes effect once: if an accept press has already ended the splash, the timer's later call
    // finds splash_ false and changes nothing.
    if (!splash_) return;
    splash_ = false;
    splash_nodes_->visible = false;
    menu_nodes_->visible = true;
    show_cursor();
}

void ActiveItem::input(const engine::InputEvent& ev) {
    using engine::Action;
    // Tested before the splash flag, so cancel leaves from the splash as well as from the menu.
    if (ev.pressed(Action::Cancel)) return leave();
    if (splash_) {
        if (ev.pressed(Action::Up) || ev.pressed(Action::Down)) {
            shell.beeper_cancel();
        } else if (ev.pressed(Action::Accept)) {
            // The menu has to be up first, because put_back() may be refused and the player then
            // stays here.
            end_splash();  // the same press puts the item back
            put_back();
        }
        return;
    }
    if (list_buttons(ev, false, false)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == 0)
            put_back();
        else
            leave();
    }
}

void ActiveItem::put_back() {
    // A refusal beeps and changes neither the scene nor the selection. Only a success writes
    // kActiveTaken to Screen, the name that the creature menu greets with its find beep.
    if (!info::put_back_held(global)) return shell.beeper_cancel();
    global.selected()[0].set(slot_);
    global.Screen = label::kActiveTaken;
    go(stem::kActiveMenu);
}

// Unlike put_back(), this leaves Screen as it stands, so the creature menu gets no sign of a taken
// item.
void ActiveItem::leave() {
    global.selected()[0].set(slot_);
    go(stem::kActiveMenu);
}

}  // namespace nubra
