// The town's yes/no questions of the special place: adopting from the tray,
// sealing a creature and evolving one.
#include "game/shop.hpp"
#include "game/store.hpp"
#include "game/transfer.hpp"
#include "scenes/menus.hpp"

namespace nubra {

namespace {

// The price handed over by the tray is compared here and taken by the naming
// screen once the adoptee is named.
bool can_pay_adoption(Game& g) { return shop::affordable(g.global, HandOff(g.global).price()); }

bool can_seal(Game& g) { return transfer::can_seal(g.global); }

}  // namespace

const MenuTable& store_menus() {
    static const MenuTable table = {
        // Adopt the offer chosen on the tray, or go back to it. The shared cursor
        // is moved here, so the tray comes back on the offer it numbers.
        {
            .stem = stem::kAdoptMenu,
            .name = label::kAdoptMenu,
            .picture = "res/screen/adopt_menu.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kNicknameGame, .guard = can_pay_adoption}, {.to = stem::kStoreAdopt}},
            .cancel = {.to = stem::kStoreAdopt},
        },
        // Seal the active creature into its file, or keep it.
        {
            .stem = stem::kTcYn,
            .name = label::kTcYn,
            .picture = "res/screen/tc_yn.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kActiveSeal, .guard = can_seal}, {.to = stem::kSpecialTc}},
            .cancel = {.to = stem::kSpecialTc},
        },
        // Evolve into the target chosen, or choose again.
        {
            .stem = stem::kEotlYn,
            .name = label::kEotlYn,
            .picture = "res/screen/eotl_yn.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kActiveEvolve}, {.to = stem::kSpecialEotl}},
            .cancel = {.to = stem::kSpecialEotl},
        },
    };
    return table;
}

}  // namespace nubra
