#include <utility>

#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/outing.hpp"
#include "scenes/menus.hpp"

namespace nubra {

namespace {

bool leader_holds(Game& g) { return ops::stack_item(OutingView::held(outing::leader(g.global))) != -1; }

// The inventory lists the pouch's filled slots; it needs one at least.
bool pouch_filled(Game& g) {
    items::pouch_filled(g.global);
    return !g.global.selected()[0].list().empty();
}

}  // namespace

const MenuTable& outing_menus() {
    static const MenuTable table = {
        // The item menus of a melee and of a venture: the leader's held item, or the
        // pouch (listed by the inventory, which comes back here by cancel).
        {
            .stem = stem::kMeleeItemmenu,
            .name = label::kMeleeItemmenu,
            .picture = "res/screen/outing_itemmenu.png",
            .entries = 2,
            .beeps = {.cancel = {label::kMeleeUseitem}, .otherwise = Beep::Accept},
            .accept = {{.to = stem::kMeleeHeld, .guard = leader_holds}, {.to = stem::kInventory, .act = pouch_filled}},
            .cancel = {.to = stem::kMeleeMenu},
        },
        {
            .stem = stem::kVentureItemmenu,
            .name = label::kVentureItemmenu,
            .picture = "res/screen/outing_itemmenu.png",
            .entries = 2,
            .beeps = {.cancel = {label::kVentureUseitem}, .otherwise = Beep::Accept},
            .accept = {{.to = stem::kVentureHeld, .guard = leader_holds},
                       {.to = stem::kInventory, .act = pouch_filled}},
            .cancel = {.to = stem::kVentureMenu},
        },
    };
    return table;
}

}  // namespace nubra
