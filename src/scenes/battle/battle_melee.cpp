/*
 * Browses the raids table with global.Select as the row on show, so the choice lives in the record
 * and not in this screen. A key moves Select first, then the labels are redrawn from the new row.
 * Accepting asks for a team before anything else: without one the team choice opens, with one the
 * raid is taken and the ready screen follows.
 */
#include "scenes/battle/battle_melee.hpp"

#include <string>

#include "core/console.hpp"
#include "game/melee.hpp"
#include "game/travel.hpp"

namespace nubra {

namespace {

// A cell may hold text or a number: text is shown as it is, a number through its integer value,
// and anything else as a dash.
std::string shown(const Value& v) {
    if (v.is_text()) return v.s();
    return v.is_number() ? std::to_string(v.i()) : "-";
}

}  // namespace

void BattleMelee::enter() {
    if (came_from({label::kMeleeReady}))
        shell.beeper_cancel();
    else
        shell.beeper_accept();
    enter_as(label::kBattleMelee);

    show_picture("res/screen/battle_melee.png", 1);
    title_ = &root().add<NarrowLabel>();
    title_->name = "Title";
    title_->color = kInk;
    title_->max_chars = 26;
    title_->y = kTitleY;
    rank_ = &text("", kValueX, kRankY);
    rank_->name = "Rank";
    level_ = &text("", kValueX, kLevelY);
    level_->name = "Level";
    place_ = std::make_unique<ListPlace>(root(), 90, 100, ListPlace::Align::Centre,
                                         ListArrows::Names{"Arrows", "ArrowsAnim"});
    redraw();
}

void BattleMelee::redraw() {
    const Table& raids = global.table("raids");
    const int64_t row = global.Select, last = int64_t(raids.size()) - 1;
    if (!raids.has_row(row)) {
        // Select may name no row, as in an empty table; placeholders then stand in and no cell is
        // read.
        title_->text = "No raid here";
        rank_->text = level_->text = "-";
    } else {
        title_->text = shown(raids.cell(row, "Title"));
        rank_->text = shown(raids.cell(row, "Rank"));
        level_->text = shown(raids.cell(row, "RecLevel"));
    }
    // Centred only after the text is set, since the width differs from title to title.
    title_->centre_on(90);
    place_->show(row, last + 1);
}

void BattleMelee::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept)) return accept();
    if (ev.pressed(Action::Cancel)) {
        global.clear_selected();
        return go(stem::kPlayBattle);
    }
    const int64_t by = travel::key_step(ev);
    if (by == 0) return;
    const travel::Step to = travel::step(global.Select, int64_t(global.table("raids").size()), by);
    if (!to.moved) return shell.beeper_cancel();
    global.Select = to.cursor;
    redraw();
    shell.beeper_select();
}

void BattleMelee::accept() {
    if (!melee::has_team(global)) {
        // No team in the record (an outing given up on the way): choose one again.
        console().err("The raid has no team to set out with; choose one");
        global.temp_melee();
        global.Screen = label::kBattleMelee;
        return go(stem::kSoloduo);
    }
    if (!melee::accept_raid(global, global.Select)) return shell.beeper_cancel();
    go(stem::kGameReady);
}

}  // namespace nubra
