#include "scenes/new/nickname.hpp"

namespace nubra {

void NicknameScreen::enter() {
    entry_beep({label::kPlayer, label::kStarterSelect, label::kImport}, {label::kStarter});
    show_picture("res/screen/new_nickname.png", 1);
    prompt_ = &text("", 19, 60);  // under the entry box
    field_ = &root().add<engine::TextField>();
    field_->x = 19;  // inside the entry box of the picture
    field_->y = 39;
    engine().focus_text(field_);
    show_role();
}

void NicknameScreen::show_role() {
    if (came_from({label::kPlayer, label::kStarter}))
        prompt_->text = "Your name?";
    else if (came_from({label::kStarterSelect}))
        prompt_->text = "Partner's name?";
    else if (came_from({label::kImport}))
        prompt_->text = "First name?";
    else if (came_from({label::kImport2}))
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
    if (came_from({label::kPlayer, label::kStarter})) {
        global.N()["Player"]["Nickname"].set(name);
        global.Screen = label::kNickname;
        go(stem::kStarter);
    } else if (came_from({label::kStarterSelect})) {
        global.N()["Party"][1]["Core"]["Nickname"].set(name);
        global.Screen = label::kNickname;
        go(stem::kVillage);
    } else if (came_from({label::kImport})) {
        shell.beeper_accept();
        global.N()["Party"][1]["Core"]["Nickname"].set(name);
        global.Screen = label::kImport2;
        field_->text.clear();
        show_role();
    } else if (came_from({label::kImport2})) {
        global.N()["Party"][2]["Core"]["Nickname"].set(name);
        field_->text.clear();
        go(stem::kVillage);
    }
}

void NicknameScreen::cancel() {
    if (came_from({label::kPlayer, label::kStarter})) {
        global.Screen = label::kNickname;
        go(stem::kPlayer);
    } else if (came_from({label::kStarterSelect})) {
        global.Screen = label::kNickname;
        go(stem::kStarterSelectFree);
    } else if (came_from({label::kImport})) {
        global.Screen = label::kNickname;
        go(stem::kImport);
    } else if (came_from({label::kImport2})) {
        global.Screen = label::kImport;
        field_->text.clear();
        show_role();
    }
}

}  // namespace nubra
