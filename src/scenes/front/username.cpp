#include "scenes/front/username.hpp"

namespace nubra {

void Username::enter() {
    entry_beep({label::kUser});
    enter_as(label::kUsername);
    show_picture("res/screen/setup_username.png", 1);
    field_ = &root().add<engine::TextField>();
    field_->x = 19;  // inside the entry box of the picture
    field_->y = 39;
    field_->width = 144;
    field_->hint = Device(global).user_name().s();
    engine().focus_text(field_);
}

void Username::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::KeyboardAccept)) {
        mark_done(label::kUsername);
        // Stored exactly as typed; an empty field stores the empty name.
        Device(global).user_name().set(field_->text);
        global.save_core();
        go(stem::kUser);
    } else if (ev.pressed(Action::KeyboardCancel)) {
        go(stem::kUser);
    }
}

}  // namespace nubra
