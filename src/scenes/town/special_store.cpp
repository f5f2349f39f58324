/*
 * Routes the counter's choices, 0 to 2, in the same order as the labels given to open. Only the
 * upgrade has a condition, and a refusal beeps without leaving the menu.
 */
#include "scenes/town/special_store.hpp"

#include "game/store.hpp"

namespace nubra {

void SpecialStore::enter() {
    open("res/screen/store_cutaway.png", "res/screen/special_store.png", label::kSpecialStore,
         {label::kStoreShop, label::kStoreAdopt, label::kStoreUpgrade});
}

void SpecialStore::pick(int64_t choice) {
    switch (choice) {
        case 0: go(stem::kStoreShop); break;
        case 1: go(stem::kStoreAdopt); break;
        case 2:
            if (!store::upgrade_open(global)) return shell.beeper_cancel();
            shell.beeper_select();
            go(stem::kUpgradeEvolve);
            break;
        default: break;
    }
}

}  // namespace nubra
