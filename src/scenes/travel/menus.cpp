#include "scenes/menus.hpp"

namespace nubra {

namespace {

bool fresh_outing(Game& g) {
    g.global.clear_temp();
    return true;
}

// The special place of the save's play mode.
bool to_special_place(Game& g) {
    g.engine.change_scene(std::string(stem::kTravelSpecialPrefix) + g.global.mode());
    return true;
}

// The pair picker is entered with the cancel beep.
bool pick_pair(Game& g) {
    g.shell.beeper_cancel();
    return true;
}

}  // namespace

const MenuTable& travel_menus() {
    static const MenuTable table = {
        // Travel: the home services, the world map and the special place.
        {
            .stem = stem::kPlayTravel,
            .name = label::kPlayTravel,
            .picture = "res/screen/play_travel.png",
            .entries = 3,
            .beeps = {.accept = {label::kPlay},
                      .cancel = {label::kTravelHome, label::kTravelWorld, label::kTravelSpecial}},
            .accept = {{.to = stem::kTravelHome},
                       {.to = stem::kTravelWorld, .act = fresh_outing},
                       {.act = to_special_place}},
            .cancel = {.to = stem::kPlay},
        },
        // The area chosen on the world map: set out alone or as a pair, read
        // about it, or pick the pair at once.
        {
            .stem = stem::kWorldMenu,
            .name = label::kWorldMenu,
            .picture = "res/screen/world_menu.png",
            .entries = 3,
            .beeps = {.accept = {label::kTravelWorld}, .otherwise = Beep::Cancel},
            .accept = {{.to = stem::kSoloduo}, {.to = stem::kWorldInfo}, {.to = stem::kMultiSelect, .act = pick_pair}},
            .cancel = {.to = stem::kTravelWorld},
        },
    };
    return table;
}

}  // namespace nubra
