#include "scenes/menus.hpp"

namespace nubra {

namespace {

// Backing out of a quest's team: nothing of the venture or the choice stays.
bool drop_quest_venture(Game& g) {
    g.global.clear_selected();
    g.global.clear_temp();
    return true;
}

}  // namespace

const MenuTable& battle_menus() {
    static const MenuTable table = {
        // Solo or duo: one creature or a leader with a partner, for a melee, a
        // venture or a quest's venture; back by the caller's name.
        {
            .stem = stem::kSoloduo,
            .name = kKeepCaller,
            .picture = "res/screen/team_soloduo.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kPlayparty}, {.to = stem::kMultiSelect}},
            .callers = {{.caller = label::kBattleMelee, .cancel = {.to = stem::kPlayBattle}},
                        {.caller = label::kWorldMenu, .cancel = {.to = stem::kWorldMenu}},
                        {.caller = label::kQuestList,
                         .cancel = {.to = stem::kQuestList, .name = label::kQuestMenu, .act = drop_quest_venture}}},
        },
    };
    return table;
}

}  // namespace nubra
