#include "scenes/menus.hpp"
#include "game/venture.hpp"

namespace nubra {

namespace {

bool partner_can_fight(Game& g) { return venture::partner_can_fight(g.global); }

// Home at once: the time gone so far, the held items back, nothing counted.
bool give_up(Game& g) {
    venture::quit(g.global);
    return true;
}

// Back where the question was asked: the walk when it asked, else the menu (also
// when the walk had already named its outcome).
bool walk_on(Game& g) {
    const bool from_walk = g.global.Screen == label::kVenture;
    g.global.Screen = label::kVentureQuit;
    g.engine.change_scene(std::string(from_walk ? stem::kVenture : stem::kVentureMenu));
    return true;
}

}  // namespace

const MenuTable& venture_menus() {
    static const MenuTable table = {
        // The venture menu: the outing's status pages, its items, the switch of
        // leader and partner (only with a partner that can fight), giving up.
        {
            .stem = stem::kVentureMenu,
            .name = label::kVentureMenu,
            .picture = "res/screen/venture_menu.png",
            .entries = 4,
            .beeps = {.accept = {label::kVenture},
                      .cancel = {label::kVentureStatus, label::kVentureItemmenu, label::kVentureSwitch,
                                 label::kVentureQuit}},
            .accept = {{.to = stem::kVentureStatus},
                       {.to = stem::kVentureItemmenu},
                       {.to = stem::kVentureSwitch, .guard = partner_can_fight},
                       {.to = stem::kVentureQuit}},
            .cancel = {.to = stem::kVenture},
        },
        // Going home: asked from the walk or from the menu, whose name it keeps.
        {
            .stem = stem::kVentureQuit,
            .name = kKeepCaller,
            .picture = "res/screen/venture_quit.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kHome, .act = give_up}, {.act = walk_on}},
            .cancel = {.act = walk_on},
        },
    };
    return table;
}

}  // namespace nubra
