/*
 * Describes the discipline menu as data, in a table built on the first call and shared by later
 * ones.
 */
#include "scenes/menus.hpp"

namespace nubra {

// Both accept rows open the same screen, so only the name tells praise (first) from scolding
// (second).
const MenuTable& care_menus() {
    static const MenuTable table = {
        // Discipline: praise or scold the active creature.
        {
            .stem = stem::kHomemenuDuty,
            .name = label::kHomemenuDuty,
            .picture = "res/screen/homemenu_duty.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kActiveDuty, .name = label::kDutyPraise},
                       {.to = stem::kActiveDuty, .name = label::kDutyScold}},
            .cancel = {.to = stem::kHome, .name = label::kGear},
        },
    };
    return table;
}

}  // namespace nubra
