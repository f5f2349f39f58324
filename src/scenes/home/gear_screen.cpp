/*
 * Opens the gear menu and checks a row before entering it: care needs an active creature and the
 * carton at least one egg, or the choice is refused. The item menu opens without a check.
 */
#include "scenes/home/gear_screen.hpp"

#include "game/home_life.hpp"

namespace nubra {

namespace {
constexpr int kCartonSlots = 10;
}

void GearScreen::enter() {
    open(label::kGear, "res/screen/home_gear.png", 3, {label::kHome},
         {label::kGearCare, label::kGearCarton, label::kGearItem});
}

void GearScreen::choose(int64_t entry) {
    switch (entry) {
        case 0:
            if (home::active_slot(global) < 0) return refuse();
            go(stem::kGearCare);
            break;
        case 1: {
            bool any_egg = false;
            // An ID of -1 marks an empty slot; the first filled one ends the search.
            for (int slot = 1; slot <= kCartonSlots && !any_egg; ++slot)
                any_egg = global.N()["Carton"][slot]["ID"].i() != -1;
            if (!any_egg) return refuse();
            go(stem::kGearCarton);
            break;
        }
        case 2: go(stem::kGearItem); break;
        default: break;
    }
}

}  // namespace nubra
