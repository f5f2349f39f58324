#include "scenes/menus.hpp"

#include "game/home_life.hpp"
#include "game/items.hpp"
#include "game/party.hpp"
#include "scenes/home/item_actions.hpp"

namespace nubra {

namespace {

bool has_active(Game& g) { return home::active_slot(g.global) >= 0; }

bool active_can_act(Game& g) {
    const int64_t slot = home::active_slot(g.global);
    return slot >= 0 && Creature(g.global, slot).actionable().b();
}

bool has_egg(Game& g) {
    for (int slot = 1; slot <= kCartonSlots; ++slot)
        if (g.global.N()["Carton"][slot]["ID"].i() != -1) return true;
    return false;
}

// The profile shows the creature in Selected[0].
bool pick_active(Game& g) {
    g.global.selected()[0].set(Value(home::active_slot(g.global)));
    return true;
}

bool stock_filled(Game& g) {
    items::inventory_filled(g.global);
    return !g.global.selected()[0].list().empty();
}

bool pouch_filled(Game& g) {
    items::pouch_filled(g.global);
    return !g.global.selected()[0].list().empty();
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
        // Items: the stock or the pouch on the inventory screen, when it holds a stack.
        // No beep back from a meal or a remedy: those screens end on their own sounds.
        {
            .stem = stem::kGearItem,
            .name = label::kGearItem,
            .picture = "res/screen/gear_item.png",
            .entries = 2,
            .beeps = {.accept = {label::kGear}, .cancel = {label::kInventory}},
            .accept = {{.to = stem::kInventory, .name = label::kInventoryStock, .guard = stock_filled},
                       {.to = stem::kInventory, .name = label::kInventoryPouch, .guard = pouch_filled}},
            .cancel = {.to = stem::kGear},
        },
        // An egg of the carton (its slot in Selected[0]): hatched through the naming
        // screen, or thrown away.
        {
            .stem = stem::kCartonMenu,
            .name = label::kCartonMenu,
            .picture = "res/screen/carton_menu.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kNicknameGame},
                       {.to = stem::kHome, .name = label::kGear, .act = item_action::discard_egg}},
            .cancel = {.to = stem::kGearCarton},
        },
        // A stack of the stock (its slot in Selected[1]): used on the active creature,
        // given to it to hold, moved into the pouch or thrown away. The inventory's
        // name stays until a press.
        {
            .stem = stem::kStockMenu,
            .name = kKeepCaller,
            .picture = "res/screen/stock_menu.png",
            .entries = 4,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.act = item_action::stock_use},
                       {.act = item_action::stock_hold},
                       {.act = item_action::stock_to_pouch},
                       {.act = item_action::stock_discard}},
            .cancel = {.to = stem::kInventory, .name = label::kStockMenu},
        },
        // A stack of the pouch: back into the stock, or thrown away.
        {
            .stem = stem::kPouchMenu,
            .name = kKeepCaller,
            .picture = "res/screen/pouch_menu.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.act = item_action::pouch_to_stock}, {.act = item_action::pouch_discard}},
            .cancel = {.to = stem::kInventory, .name = label::kPouchMenu},
        },
    };
    return table;
}

}  // namespace nubra
