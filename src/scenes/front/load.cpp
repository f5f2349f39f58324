#include "scenes/front/load.hpp"

#include "scenes/front/slot_recall.hpp"

namespace nubra {

void Load::enter() {
    entry_beep({label::kMenu});
    enter_as(label::kLoad);
    show_list("res/screen/title_load.png", 2);
}

void Load::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Accept)) {
        std::error_code ec;
        std::filesystem::path file = slot_file(global.config().user_dir, global.Select);
        bool present = (global.Select == 0 || global.Select == 1) && std::filesystem::exists(file, ec);
        // An empty slot, or one this device cannot read, is refused and changes nothing.
        if (!present || !load_save(file)) shell.beeper_cancel();
    } else if (ev.pressed(Action::Cancel)) {
        // Backing out after a read leaves nothing of that slot behind for a new game,
        // nor its skin on the device.
        if (loaded_) forget_game(global, shell);
        go(stem::kMenu);
    }
}

bool Load::load_save(const std::filesystem::path& file) {
    if (!recall_slot(global, shell, file)) return false;
    loaded_ = true;
    // Each read starts its own wait; the first to run out enters the home screen.
    after(kWait, [this] { go(stem::kHome); });
    return true;
}

}  // namespace nubra
