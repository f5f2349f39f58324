#include "scenes/menus.hpp"

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"
#include "game/info.hpp"

namespace nubra {

namespace {

// An entry with nothing behind it.
bool nothing(Game&) { return false; }

// Makes the creature whose menu this is the active one. The hand-over must name a
// creature: a list or an empty slot never becomes Active.
bool make_active(Game& g) {
    Ref slot = g.global.selected()[0];
    if (!info::holds_creature(g.global, slot)) {
        console().err("Make active: the selection names no party creature; Active stays");
        return false;
    }
    active_cell(g.global).set(Value(slot.i()));
    return true;
}

bool keeper_home(Game& g) {
    active_cell(g.global).set(Value(-1));
    return true;
}

bool has_active(Game& g) { return home::active_slot(g.global) >= 0; }

bool active_records(Game& g) {
    g.global.selected()[0].set(Value(home::active_slot(g.global)));
    return true;
}

// The held-item entry always concerns the active creature.
bool active_holds_item(Game& g) {
    const int64_t slot = home::active_slot(g.global);
    return slot >= 0 && ops::stack_item(Creature(g.global, slot).held()) != -1;
}

// Releases the creature in Selected[0]; its slot is read before the role call
// takes over the cell. After releasing the active creature the home shows the
// one that takes over; after releasing another, the information menu follows,
// since no menu of the released creature is left to show.
bool release(Game& g) {
    Global& gl = g.global;
    const Value chosen = gl.selected()[0];
    const int64_t slot = chosen.is_int() ? chosen.i() : -1;
    switch (info::release(gl, slot)) {
        case info::Release::Refused: return false;
        case info::Release::Active:
            gl.Screen = label::kPlay;
            g.engine.change_scene(std::string(stem::kHome));
            break;
        case info::Release::Other:
            gl.clear_selected();
            gl.Screen = label::kInfoParty;  // greeted as a return from the member's menu
            g.engine.change_scene(std::string(stem::kInfo));
            break;
    }
    return true;
}

}  // namespace

// The information screens that are plain lists: a party member's menu, the
// keeper's menu, the records menu, the creature menu and the release question.
const MenuTable& info_menus() {
    static const MenuTable table = {
        // A party member (Selected[0]): its profile, making it active, releasing it.
        {
            .stem = stem::kInfoParty,
            .name = label::kInfoParty,
            .picture = "res/screen/info_party.png",
            .entries = 4,
            .beeps = {.accept = {label::kInfo}, .cancel = {label::kInfoProfile, label::kInfoDismiss}},
            .accept = {{.to = stem::kInfoProfile},
                       {.to = stem::kHome, .name = label::kInfo, .act = make_active},
                       {.guard = nothing},
                       {.to = stem::kInfoDismiss}},
            .cancel = {.to = stem::kInfo},
        },
        // The keeper: its profile, or its own home with no creature active.
        {
            .stem = stem::kInfoPlayer,
            .name = label::kInfoPlayer,
            .picture = "res/screen/info_player.png",
            .entries = 2,
            .beeps = {.accept = {label::kInfo}, .otherwise = Beep::Cancel},
            .accept = {{.to = stem::kInfoProfilePlayer},
                       {.to = stem::kHomePlayer, .name = label::kInfo, .act = keeper_home}},
            .cancel = {.to = stem::kInfo},
        },
        // Records: the active creature's, the keeper's, another party member's.
        {
            .stem = stem::kInfoRecord,
            .name = label::kInfoRecord,
            .picture = "res/screen/info_record.png",
            .entries = 4,
            .beeps = {.accept = {label::kInfo}, .cancel = {label::kRecordPlayparty}},
            .accept =
                {{.to = stem::kRecordProfile, .name = label::kRecordParty, .guard = has_active, .act = active_records},
                 {.to = stem::kRecordProfile, .name = label::kRecordPlayer},
                 {.to = stem::kPartySelect},  // the party list acts on "info_record"
                 {.guard = nothing}},
            .cancel = {.to = stem::kInfo},
        },
        // The creature menu of a profile: renaming it, the active creature's held item.
        {
            .stem = stem::kActiveMenu,
            .name = label::kActiveMenu,
            .picture = "res/screen/active_menu.png",
            .entries = 2,
            .beeps = {.cancel = {label::kActiveItem}, .find = {label::kActiveTaken}, .otherwise = Beep::Accept},
            .left_right = false,
            .accept = {{.to = stem::kNicknameGame}, {.to = stem::kActiveItem, .guard = active_holds_item}},
            .cancel = {.to = stem::kInfoProfile},
        },
        // Releasing the creature in Selected[0] for good.
        {
            .stem = stem::kInfoDismiss,
            .name = label::kInfoDismiss,
            .picture = "res/screen/info_dismiss.png",
            .entries = 2,
            .beeps = {.accept = {label::kInfoParty}, .otherwise = Beep::Cancel},
            .accept = {{.to = stem::kInfoProfile}, {.act = release}},
            .cancel = {.to = stem::kInfoParty},
        },
    };
    return table;
}

}  // namespace nubra
