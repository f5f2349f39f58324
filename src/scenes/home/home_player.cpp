/*
 * Shows the keeper, or an away marker, while timers advance the clock and the icon row waits for
 * the focus. enter() builds the labels before anything can tick, and tick() then moves the time
 * and refreshes them.
 */
#include "scenes/home/home_player.hpp"

#include "game/home_life.hpp"
#include "scenes/home/home.hpp"
#include "scenes/home/home_icons.hpp"

namespace nubra {

using engine::Action;

void HomePlayer::enter() {
    global.clear_selected();
    global.update_daytime();
    shell.icon_off();
    home_entry_beep();
    enter_as(label::kPlayer);

    Ref keeper = nubra::keeper(global);
    build_clock();
    auto& sprite = root().add<Figure>(Look::of(keeper), 15);
    sprite.name = "Keeper";
    sprite.centered = true;
    sprite.x = Home::kHomeX;
    sprite.y = Home::kHomeY;
    auto& marker = add_marker("Status");
    marker.x = sprite.x + 18;
    marker.y = sprite.y - 18;
    auto& away = root().add<IconSprite>(IconSprite::watching_icons());
    away.name = "Away";
    away.x = sprite.x;
    away.y = sprite.y;
    away.frame = 1;
    away.visible = false;
    auto& away_text = away.add<engine::Label>("AWAY");
    away_text.x = -16;
    away_text.y = 8;

    // Both timers call tick(), so their minutes add up: periods of 2 and 3 seconds would give 3 +
    // 2 = 5 minutes in 6 seconds. A period of 0 arms no timer.
    if (double p = timer_period("EventRate"); p > 0) every(p, [this] { tick(); });
    if (double p = timer_period("ClockRate"); p > 0) every(p, [this] { tick(); });
    // Fills the labels at once instead of leaving them blank until the first tick.
    show_time();

    if (home::level_up(keeper)) shell.beeper_level();
    // Checked on entry only; tick() does not look again.
    if (!keeper["isAvailable"].b()) {
        sprite.visible = false;
        marker.visible = false;
        away.visible = true;
    }
}

void HomePlayer::tick() {
    global.advance_minute();
    show_time();
}

void HomePlayer::input(const engine::InputEvent& ev) {
    // Also taken while focused, which puts the cursor back on the first icon.
    if (ev.pressed(Action::Up) || ev.pressed(Action::Down)) {
        take_focus();
        return;
    }
    if (move_icon(ev)) return;
    if (ev.pressed(Action::Cancel)) {
        if (focused)
            drop_focus();
        else
            go(stem::kInfoProfilePlayer);
    } else if (ev.pressed(Action::Accept) && focused) {
        open_icon();
    }
}

}  // namespace nubra
