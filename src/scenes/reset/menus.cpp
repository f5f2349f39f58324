#include "scenes/menus.hpp"

#include "scenes/front/slot_recall.hpp"
#include "scenes/reset/erase_file.hpp"

namespace nubra {

namespace {

// The boot that follows finds no memory and starts the device anew.
bool erase_memory(Game& g) {
    if (!erase_file(g.global.MemoryPath)) return false;
    g.global.Tavik = Global::default_tavik();
    return true;
}

bool erase_slot(Game& g) { return erase_file(slot_file(g.global.config().user_dir, g.global.Select)); }

}  // namespace

// The reset tools, reached by holding accept and cancel at the end of the boot.
const MenuTable& reset_menus() {
    static const MenuTable table = {
        // Erase the device memory or a save slot; cancel ends the program and
        // writes nothing.
        {
            .stem = stem::kReset,
            .name = label::kReset,
            .picture = "res/screen/reset_menu.png",
            .entries = 2,
            .beeps = {.accept = {label::kIntro}, .cancel = {label::kResetUser, label::kResetSave}},
            .accept = {{.to = stem::kResetUser}, {.to = stem::kResetSave}},
            .cancel = {.act = hook::quit},
        },
        // Deletes the device memory and boots anew.
        {
            .stem = stem::kResetUser,
            .name = label::kResetUser,
            .picture = "res/screen/reset_user.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kIntro, .act = erase_memory}, {.to = stem::kReset}},
            .cancel = {.to = stem::kReset},
        },
        // Deletes slot 1 or 2 at once and boots anew.
        {
            .stem = stem::kResetSave,
            .name = label::kResetSave,
            .picture = "res/screen/reset_save.png",
            .entries = 2,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.to = stem::kIntro, .act = erase_slot}, {.to = stem::kIntro, .act = erase_slot}},
            .cancel = {.to = stem::kReset},
        },
    };
    return table;
}

}  // namespace nubra
