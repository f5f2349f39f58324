#include "scenes/new/nickname.hpp"

namespace nubra {

void NicknameScreen::enter() {
    entry_beep({"player", "starter_select", "import"}, {"starter"});
    show_picture("res/screen/new_nickname.png", 1);
    prompt_ = &text("", 10, 40);
    field_ = &root().add<engine::TextField>();
    field_->x = 10;
    field_->y = 60;
    engine().focus_text(field_);
    show_role();
}

void NicknameScreen::show_role() {
    if (came_from({"player", "starter"}))
        prompt_->text = "Your name?";
    else if (came_from({"starter_select"}))
        prompt_->text = "Partner's name?";
    else if (came_from({"import"}))
        prompt_->text = "First name?";
    else if (came_from({"import_2"}))
        prompt_->text = "Second name?";
}

void NicknameScreen::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept) || ev.pressed(Action::KeyboardAccept))
        accept();
    else if (ev.pressed(Action::Cancel) || ev.pressed(Action::KeyboardCancel))
        cancel();
}

// The name is the field's text exactly as typed.
void NicknameScreen::accept() {
    const std::string name = field_->text;
    if (came_from({"player", "starter"})) {
        global.N()["Player"]["Nickname"].set(name);
        global.Screen = "nickname";
        go("scene_starter");
    } else if (came_from({"starter_select"})) {
        global.N()["Party"][1]["Core"]["Nickname"].set(name);
        global.Screen = "nickname";
        go("scene_village");
    } else if (came_from({"import"})) {
        shell.beeper_accept();
        global.N()["Party"][1]["Core"]["Nickname"].set(name);
        global.Screen = "import_2";
        field_->text.clear();
        show_role();
    } else if (came_from({"import_2"})) {
        global.N()["Party"][2]["Core"]["Nickname"].set(name);
        field_->text.clear();
        go("scene_village");
    }
}

void NicknameScreen::cancel() {
    if (came_from({"player", "starter"})) {
        global.Screen = "nickname";
        go("scene_player");
    } else if (came_from({"starter_select"})) {
        global.Screen = "nickname";
        go("scene_starter_select_free");
    } else if (came_from({"import"})) {
        global.Screen = "nickname";
        go("scene_import");
    } else if (came_from({"import_2"})) {
        global.Screen = "import";
        field_->text.clear();
        show_role();
    }
}

}  // namespace nubra
