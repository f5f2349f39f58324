/*
 * Shows the egg beside a list of three entries and carries out the accepted one, then returns to
 * the walk. Species and quest are read from the outing's record, which also takes the result.
 */
#include "scenes/venture/venture_egg.hpp"

#include "game/venture.hpp"

namespace nubra {

void VentureEgg::enter() {
    shell.beeper_accept();
    // Goes by the battle's name, so the walk greets the return with the same sound as after a
    // fight.
    enter_as(label::kVentureBattle);
    show_list("res/screen/venture_egg.png", 3);
    const int64_t species = OutingView(global).encounter_look().species;
    auto& egg = root().add<engine::Sprite>("res/object/eggs.png", frames_of("res/object/eggs.png", 32), 1);
    egg.name = "Egg";
    egg.centered = true;
    egg.x = 146;
    egg.y = 74;
    // The types lie two frames apart: an EggType of 3 shows frame 6.
    egg.frame = int(2 * global.table("species").cell(species, "EggType").i());
}

void VentureEgg::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) return;
    if (ev.pressed(engine::Action::Cancel)) {
        back_to_walk();
        return;
    }
    if (!ev.pressed(engine::Action::Accept)) return;
    // Done before the choice is looked at, so the zone is empty after any accept, even a refused
    // one.
    OutingView(global).zone_type().set("Empty");
    const int64_t species = OutingView(global).encounter_look().species;
    switch (global.Select) {
        case 0:
            if (!venture::keep_egg(global, species)) shell.beeper_cancel();  // the carton is full: lost
            back_to_walk();
            break;
        case 1:
            // Without a matching quest the list stays open, and the egg can still be kept or left.
            if (!venture::egg_quest_for(global, species)) {
                shell.beeper_cancel();
                return;
            }
            OutingView(global).quest_status().set(1);
            back_to_walk();
            break;
        default: back_to_walk(); break;
    }
}

}  // namespace nubra
