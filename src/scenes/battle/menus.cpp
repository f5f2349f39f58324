#include "scenes/menus.hpp"

namespace nubra {

namespace {

// Backing out of a quest's team: nothing of the venture or the choice stays.
bool drop_quest_venture(Game& g) {
    g.global.clear_selected();
    g.global.clear_temp();
    return true;
}

// A spar starts from the party list of the creatures there are.
bool role_call(Game& g) {
    g.global.role_call();
    return true;
}

// A melee starts from an empty scratch record of its own.
bool fresh_melee(Game& g) {
    g.global.temp_melee();
    return true;
}

// A melee is left only by winning or losing it.
bool no_way_out(Game&) { return false; }

}  // namespace

const MenuTable& battle_menus() {
    static const MenuTable table = {
        // The battle menu: a training spar, a tourney or a melee.
        {
            .stem = stem::kPlayBattle,
            .name = label::kPlayBattle,
            .picture = "res/screen/play_battle.png",
            .entries = 3,
            .beeps = {.accept = {label::kPlay},
                      .cancel = {label::kBattleTrain, label::kBattleTourney, label::kBattleMelee, label::kPlayparty}},
            .accept = {{.to = stem::kPartySelect, .act = role_call},
                       {.to = stem::kPlayparty, .name = label::kBattleTourney},
                       {.to = stem::kSoloduo, .name = label::kBattleMelee, .act = fresh_melee}},
            .cancel = {.to = stem::kPlay},
        },
        // Between the waves of a melee: the next wave, the team's status, the items.
        // The fourth entry offers nothing; the melee cannot be left from here.
        {
            .stem = stem::kMeleeMenu,
            .name = label::kMeleeMenu,
            .picture = "res/screen/melee_menu.png",
            .entries = 4,
            .beeps = {.cancel = {label::kMeleeStatus}},
            .silent_ends = true,
            .left_right = false,
            .accept = {{.to = stem::kMeleeEncounter}, {.to = stem::kMeleeStatus}, {.to = stem::kMeleeItemmenu}, {}},
            .cancel = {.act = no_way_out},
        },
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
