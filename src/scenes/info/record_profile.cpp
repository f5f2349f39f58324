/*
 * Shows a record in two pages of labelled counters, for the keeper or for the creature in the
 * first selected slot. enter picks the owner from the Screen label its caller left, reads the
 * counters once and builds both pages; input then only turns them or goes back to the record menu.
 * keeper_ is kept from enter because turn_page needs it for the picture each time a page changes.
 */
#include "scenes/info/record_profile.hpp"

#include "core/console.hpp"
#include "game/home_life.hpp"
#include "game/info.hpp"

namespace nubra {

namespace {
// Whose records, under the heading, and the rows below it.
constexpr double kWhoY = 25;
constexpr double kRowsTop = 38, kRowsStep = 14;
}  // namespace

void RecordProfile::enter() {
    shell.beeper_accept();
    enter_keeping_caller();
    show_picture("res/screen/record_profile.png", 3);
    row_top = kRowsTop;
    row_step = kRowsStep;
    // Reads the caller's label, so Screen must not be overwritten before this point.
    keeper_ = global.Screen == label::kRecordPlayer;
    info::Records rec;
    std::string who;
    if (keeper_) {
        rec = info::keeper_records(global);
        who = Keeper(global).nickname().s();
    } else if (global.Screen == label::kRecordParty && info::holds_creature(global, global.selected()[0])) {
        rec = info::creature_records(global, global.selected()[0].i());
        who = Creature(global, HandOff(global).chosen().i()).nickname().s();
    } else {
        console().err("Record pages: opened from \"" + global.Screen + "\" for no creature; the counters stay at 0");
    }
    auto& name = root().add<NarrowLabel>();
    name.name = "Who";
    name.color = kInk;
    name.text = who;
    name.centre_on(90);
    name.y = kWhoY;

    engine::Node& fights = add_page();
    value(fights, 0, std::to_string(rec.battles), "Battles");
    value(fights, 1, std::to_string(rec.wins), "Wins");
    value(fights, 2, std::to_string(rec.tourney), "Tourney");
    value(fights, 3, std::to_string(rec.arena), "Arena");
    value(fights, 4, std::to_string(rec.tower), "Tower");

    engine::Node& tasks = add_page();
    value(tasks, 0, std::to_string(rec.tasks), "Tasks");
    value(tasks, 1, std::to_string(rec.tours), "Tours");
    int row = 2;
    // Games takes row 2 only when it is present, which moves Event to row 3; without it Event
    // stands in row 2 and no gap is left.
    if (rec.games) value(tasks, row++, std::to_string(*rec.games), "Games");
    value(tasks, row, std::to_string(rec.event), "Event");
    turn_page();
}

void RecordProfile::input(const engine::InputEvent& ev) {
    using engine::Action;
    bool moved = false;
    if (page_buttons(ev, false, moved)) {
        if (moved) turn_page();
        return;
    }
    if (ev.pressed(Action::Cancel)) {
        global.clear_selected();
        global.Screen = label::kRecordPlayparty;
        go(stem::kInfoRecord);
    }
}

// Only the keeper's page 1 asks for frame 2; the other cases pass -1.
void RecordProfile::turn_page() { show_page(keeper_ && page() == 1 ? kKeeperFrame : -1); }

}  // namespace nubra
