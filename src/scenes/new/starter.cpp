/*
 * Offers a starter or an import on a shared list. The list gets each key first; Accept and Cancel
 * are handled when it has not taken the event.
 */
#include "scenes/new/starter.hpp"

#include <filesystem>

namespace nubra {

namespace {
// Matched against global.Select, so the values must follow the order of the three list entries.
enum Entry { ChooseStarter = 0, Import = 1, Idle = 2 };
}

void StarterScreen::enter() {
    if (came_from({label::kNickname}))
        shell.beeper_accept();
    else
        shell.beeper_cancel();
    enter_as(label::kStarter);
    show_list("res/screen/new_starter.png", 3);
}

void StarterScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev, true, false)) return;
    if (ev.pressed(Action::Accept)) {
        if (global.Select == ChooseStarter) {
            go(stem::kStarterSelectFree);
        } else if (global.Select == Import) {
            // With an error code a failed lookup gives false instead of throwing, and sounds like
            // a missing file.
            std::error_code ec;
            if (std::filesystem::exists(global.config().user_dir / "memory.tvk", ec))
                go(stem::kImport);
            else
                shell.beeper_cancel();
        }
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kNickname);
    }
}

}  // namespace nubra
