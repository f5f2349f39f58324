#include "scenes/home/gear_item.hpp"

namespace nubra {

void GearItem::enter() {
    // No beep back from a meal or a remedy: those screens end on their own sounds.
    entry_beep({label::kGear}, {label::kInventory});
    enter_as(label::kGearItem);
    show_list("res/screen/gear_item.png", 2);
}

void GearItem::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) return;
    if (ev.pressed(engine::Action::Accept)) {
        const bool pouch = global.Select == 1;
        if (pouch)
            global.pouch_filled();
        else
            global.inventory_filled();
        if (global.Selected[0].list().empty()) return shell.beeper_cancel();
        global.Screen = pouch ? label::kInventoryPouch : label::kInventoryStock;
        go(stem::kInventory);
    } else if (ev.pressed(engine::Action::Cancel)) {
        go(stem::kGear);
    }
}

}  // namespace nubra
