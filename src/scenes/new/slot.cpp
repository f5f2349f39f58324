/*
 * Turns the cursor into a save path, row 0 being the first file, and branches on whether that file
 * exists. list_buttons() sees each event first, and one it handles goes no further.
 */
#include "scenes/new/slot.hpp"

#include <filesystem>

namespace nubra {

void SlotScreen::enter() {
    entry_beep({label::kMenu}, {label::kVersion});
    enter_as(label::kSlot);
    show_list("res/screen/new_slot.png", 2);
}

void SlotScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        global.SavePath = global.config().user_dir / (global.Select == 0 ? "SAVE1.NBR" : "SAVE2.NBR");
        std::error_code ec;
        // With the error code a failed lookup counts as no file instead of throwing.
        go(std::filesystem::exists(global.SavePath, ec) ? stem::kSavePresent : stem::kMode);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kMenu);
    }
}

}  // namespace nubra
