#include "scenes/menus.hpp"

#include "game/home_life.hpp"

namespace nubra {

namespace {

constexpr int kCartonSlots = 10;

bool has_active(Game& g) { return home::active_slot(g.global) >= 0; }

bool active_can_act(Game& g) {
    const int64_t slot = home::active_slot(g.global);
    return slot >= 0 && home::creature(g.global, slot)["Core"]["isActionable"].b();
}

bool has_egg(Game& g) {
    for (int slot = 1; slot <= kCartonSlots; ++slot)
        if (g.global.N()["Carton"][slot]["ID"].i() != -1) return true;
    return false;
}

// The profile shows the creature in Selected[0].
bool pick_active(Game& g) {
    g.global.Selected[0] = Value(home::active_slot(g.global));
    return true;
}

bool role_call(Game& g) {
    g.global.role_call();
    return true;
}

}  // namespace

// The four home menus: entered from either home screen, back there on cancel.
const MenuTable& home_menus() {
    static const MenuTable table = {
        // Information: the active creature's profile, the keeper, the records and
        // the party list.
        {
            .stem = stem::kInfo,
            .name = label::kInfo,
            .picture = "res/screen/home_info.png",
            .entries = 4,
            .beeps = {.accept = {label::kHome, label::kPlayer},
                      .cancel = {label::kInfoParty, label::kInfoPlayer, label::kInfoRecord}},
            .accept = {{.to = stem::kInfoProfile, .guard = has_active, .act = pick_active},
                       {.to = stem::kInfoPlayer},
                       {.to = stem::kInfoRecord},
                       {.to = stem::kPartySelect, .act = role_call}},
            .cancel = {.to = stem::kHome},
        },
        // Gear: care of the active creature, the egg carton and the items.
        {
            .stem = stem::kGear,
            .name = label::kGear,
            .picture = "res/screen/home_gear.png",
            .entries = 3,
            .beeps = {.accept = {label::kHome}, .cancel = {label::kGearCare, label::kGearCarton, label::kGearItem}},
            .accept = {{.to = stem::kGearCare, .guard = has_active},
                       {.to = stem::kGearCarton, .guard = has_egg},
                       {.to = stem::kGearItem}},
            .cancel = {.to = stem::kHome},
        },
        // Play: training, quests, battles and travel.
        {
            .stem = stem::kPlay,
            .name = label::kPlay,
            .picture = "res/screen/home_play.png",
            .entries = 4,
            .beeps = {.accept = {label::kHome},
                      .cancel = {label::kPlayGame, label::kPlayQuest, label::kPlayBattle, label::kPlayTravel}},
            .accept = {{.to = stem::kGameTrain, .guard = active_can_act},
                       {.to = stem::kPlayQuest},
                       {.to = stem::kPlayBattle},
                       {.to = stem::kPlayTravel}},
            .cancel = {.to = stem::kHome},
        },
        // The game menu: save and load, settings, the creature index and quitting.
        {
            .stem = stem::kGamemenu,
            .name = label::kMenuMenu,
            .picture = "res/screen/home_menu.png",
            .entries = 4,
            .beeps = {.accept = {label::kHome, label::kPlayer},
                      .cancel = {label::kData, label::kMenuSetup, label::kOmakeDex, label::kQuit}},
            .accept =
                {{.to = stem::kMenuData}, {.to = stem::kMenuSetup}, {.to = stem::kOmakeDex}, {.to = stem::kMenuQuit}},
            .cancel = {.to = stem::kHome},
        },
    };
    return table;
}

}  // namespace nubra
