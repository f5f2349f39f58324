/*
 * Settles which tourney is played and stages one round of it. Two values in global drive the
 * screen: Select is the tourney's row, and the battlers' progress is the round, where 0 or 1 means
 * that the row can still be changed. enter() settles the row and builds the nodes; redraw() then
 * fills them, so it needs all of them to exist and has to follow a change of row. fight() writes
 * the foe and hands over to the quick battle.
 */
#include "scenes/battle/battle_tourney.hpp"

#include <string>

#include "core/console.hpp"
#include "game/tourney.hpp"
#include "game/travel.hpp"

namespace nubra {

int64_t BattleTourney::round() const { return Battlers(global).progress().i(); }

void BattleTourney::enter() {
    console().out("Tourney progress: " + std::to_string(tourney_reached(global).i()));
    shell.beeper_accept();
    global.Screen = label::kBattleTourney;
    // The list opens on the highest tourney unlocked; between rounds the row stays.
    const int64_t last = tourney::last_row(global);
    if (round() <= 1) global.Select = tourney::unlocked(global);
    // Checks the row from both sources, the one just worked out and the one carried over between
    // rounds: with last = 4, both -1 and 5 fall back to 0.
    if (global.Select < 0 || global.Select > last) {
        console().err("The tourney screen has no row " + std::to_string(global.Select) + "; showing the first");
        global.Select = 0;
    }

    show_picture("res/screen/battle_tourney.png", 2);
    picture->frame = round() <= 1 ? 0 : 1;
    opponent_ = &root().add<Figure>();
    opponent_->name = "Opponent";
    opponent_->centered = true;
    opponent_->x = kOpponentX;
    opponent_->y = kOpponentY;
    lock_ = &root().add<engine::Sprite>("res/screen/tourney_lock.png");
    lock_->name = "Lock";
    lock_->centered = true;
    lock_->x = kOpponentX + 16;
    lock_->y = kOpponentY + 14;
    level_ = &text("", kValueX, kLevelY);
    level_->name = "Level";
    count_ = &text("", kValueX, kCountY);
    count_->name = "Count";
    target_ = &root().add<NarrowLabel>();
    target_->name = "Target";
    target_->color = kInk;
    target_->max_chars = 26;
    target_->y = kTargetY;
    place_ = std::make_unique<ListPlace>(root(), 90, 112, ListPlace::Align::Centre,
                                         ListArrows::Names{"Arrows", "ArrowsAnim"});
    redraw();
}

void BattleTourney::redraw() {
    const int64_t row = global.Select, n = round();
    const tourney::Labels l = tourney::labels(global, row, n);
    level_->text = l.level;
    count_->text = l.count;
    target_->text = l.target;
    target_->centre_on(90);
    const auto opp = tourney::opponent(global, row, n);
    // With no opponent for this row and round the figure is hidden and keeps its former look;
    // fight() refuses the same case.
    opponent_->visible = opp.has_value();
    if (opp) opponent_->show({opp->species, opp->form, opp->gender});
    lock_->visible = !tourney::is_unlocked(global, row);
    // The list's place and arrows only while a tourney is being chosen.
    const bool choosing = n <= 1;
    // An index, not a count: last = 4 means five tourneys, so last + 1 goes to the list's place.
    const int64_t last = tourney::last_row(global);
    place_->show(row, last + 1, choosing);
}

void BattleTourney::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept)) return fight();
    if (ev.pressed(Action::Cancel)) return go(stem::kPlayBattle);
    if (round() > 1) return;  // the tourney is chosen: only accept and cancel count
    const int64_t by = travel::key_step(ev);
    if (by == 0) return;
    // The step needs the number of rows, hence last_row + 1. A press that cannot move the cursor
    // beeps and leaves the screen as it is.
    const travel::Step to = travel::step(global.Select, tourney::last_row(global) + 1, by);
    if (!to.moved) return shell.beeper_cancel();
    global.Select = to.cursor;
    redraw();
    shell.beeper_select();
}

void BattleTourney::fight() {
    const int64_t row = global.Select, n = round();
    const auto opp = tourney::opponent(global, row, n);
    if (!opp) {
        console().err("Tourney " + std::to_string(row) + " has no opponent " + std::to_string(n));
        return shell.beeper_cancel();
    }
    Battlers(global).set_foe("Tourney", {opp->species, opp->form, opp->gender});
    if (!tourney::is_unlocked(global, row)) return shell.beeper_cancel();  // still locked
    // The quick battle picks its exit by this name, so it is set before the change of screen.
    global.Screen = label::kBattleTourney;
    go(stem::kBattleQuick);
}

}  // namespace nubra
