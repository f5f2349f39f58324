/*
 * Builds a splash for the creature met and a hidden menu under the same screen. The timer and the
 * accept button both lead to advance, which either starts the fight or swaps the splash for the
 * menu. menu_shown_ records which of the two is up, and input goes by it.
 */
#include "scenes/venture/venture_encounter.hpp"

#include "game/pictures.hpp"
#include "game/venture.hpp"

namespace nubra {

namespace {

constexpr int kBadgeWidth = 36;

// The frame of a type's badge (row 0 of types), -1 for none.
int type_frame(const Table& types, const Value& type) {
    // A creature of one type shows no second badge.
    if (!type.is_text() || type.s() == "-" || type.s() == "None" || !types.has_column(type.s())) return -1;
    // The number in row 0 under the type's own column is the frame on the badge sheet.
    return int(types.cell(0, type.s()).i());
}

}  // namespace

void VentureEncounter::enter() {
    shell.beeper_alert();
    // Paired with change_sheet, which advance calls, or input when cancel comes during the splash.
    shell.blank_sheet();
    global.Select = 0;
    // Emptied on entry, so the walk does not draw this encounter again, whichever way the screen
    // is left.
    OutingView(global).zone_type().set("Empty");

    show_list("res/screen/venture_encounter.png", 2);
    picture->name = "Menu";
    picture->visible = false;

    const OutingView outing(global);
    const Look met = outing.encounter_look();
    const Value& row = global.table("species").row(met.species);
    splash_ = &root().add<engine::Node>();
    splash_->name = "Splash";
    splash_->add<engine::Sprite>("res/screen/venture_splash.png");
    auto& portrait = splash_->add<engine::Sprite>(species_colours(met.species, met.form), 4, 1);
    portrait.name = "Portrait";
    portrait.centered = true;
    portrait.x = 90;
    portrait.y = 52;
    portrait.frame = colour_frame(outing.encounter_alt().i(), met.gender);
    auto& name = splash_->add<engine::Label>(row["Species"].s());
    name.name = "Name";
    name.x = 12;
    name.y = 100;
    name.color = kLit;
    auto& gender = splash_->add<engine::Sprite>("res/screen/gender.png", 2, 1);
    gender.name = "Gender";
    gender.x = 162;
    gender.y = 100;
    gender.frame = met.row();
    const Table& types = global.table("types");
    const int badges = frames_of("res/screen/types.png", kBadgeWidth);
    double x = 12;
    for (const char* col : {"Type 1", "Type 2"}) {
        const int frame = type_frame(types, row[col]);
        // x moves on only for a badge that is drawn. Two types stand at 12 and 52; if the first is
        // missing, the second takes 12.
        if (frame < 0) continue;
        auto& badge = splash_->add<engine::Sprite>("res/screen/types.png", badges, 1);
        badge.name = col;
        badge.frame = frame;
        badge.x = x;
        badge.y = 110;
        x += 40;
    }
    splash_timer_ = after(kSplashSeconds, [this] { advance(); });
}

void VentureEncounter::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Cancel)) {
        // During the splash advance has not run yet, so the sheet must be changed here; with the
        // menu up it has been done.
        if (!menu_shown_) shell.change_sheet();
        // Leaving by cancel takes this screen's name, on which the walk plays its cancel sound.
        global.Screen = label::kVentureEncounter;
        back_to_walk();
        return;
    }
    if (menu_keys(ev, menu_shown_)) return;
    if (ev.pressed(Action::Accept)) {
        if (!menu_shown_) {
            advance();
            // One press during the splash both opens the menu and takes the entry under the
            // cursor. When advance has started the fight itself, menu_shown_ is still false, and
            // this check keeps the battle from being started twice.
            if (menu_shown_) choose(global.Select);
            return;
        }
        choose(global.Select);
    }
}

void VentureEncounter::advance() {
    // Accept can get here before the timer does; without this the timer would run advance a second
    // time.
    cancel(splash_timer_);
    shell.change_sheet();
    if (venture::running_quest_kind(global) == venture::kQuestZone) {
        fight();
        return;
    }
    splash_->visible = false;
    picture->visible = true;
    menu_shown_ = true;
}

void VentureEncounter::choose(int64_t entry) {
    if (entry == 0)
        fight();
    else
        back_to_walk();  // passing by: the name stays, the walk plays nothing
}

void VentureEncounter::fight() { battle(label::kVentureBattle); }

}  // namespace nubra
