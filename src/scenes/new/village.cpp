#include "scenes/new/village.hpp"

namespace nubra {

const Table& VillageScreen::villages() const { return global.table(global.version() + "_villages"); }

void VillageScreen::enter() {
    global.clear_selected();
    shell.beeper_accept();
    global.Select = 0;
    show_picture("res/screen/new_village.png", 11);
    name_ = &text("", 8, 110);
    update();
}

void VillageScreen::update() {
    if (!villages().has_row(global.Select)) return;
    picture->frame = int(villages().cell(global.Select, "ID").i());
    name_->text = villages().cell(global.Select, "Name1").s();
}

void VillageScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    const bool imported = came_from({"import_2"});
    if (ev.pressed(Action::Left)) {
        if (global.Select > 0) {
            --global.Select;
            update();
            shell.beeper_select();
        }
    } else if (ev.pressed(Action::Right)) {
        if (global.Select < int64_t(villages().size()) - 1) {
            ++global.Select;
            update();
            shell.beeper_select();
        }
    } else if (ev.pressed(Action::Accept)) {
        if (!villages().has_row(global.Select)) return;
        global.N()["Core"]["Home"].set(villages().cell(global.Select, "ID"));
        // Each new game's own road decides how its party is built.
        global.isActionable = imported;
        go("scene_ready");
    } else if (ev.pressed(Action::Cancel)) {
        go(imported ? "scene_import" : "scene_starter");
    }
}

}  // namespace nubra
