#include "scenes/new/nickname.hpp"

namespace nubra {

// The roles by the caller's name: the keeper's name, the starter's, or the two
// imported creatures' one after the other.
const Nickname::Role Nickname::kRoles[] = {
    {label::kPlayer,
     "Your name?",
     Named::Keeper,
     {label::kNickname, stem::kStarter},
     {label::kNickname, stem::kPlayer}},
    {label::kStarter,
     "Your name?",
     Named::Keeper,
     {label::kNickname, stem::kStarter},
     {label::kNickname, stem::kPlayer}},
    {label::kStarterSelect,
     "Partner's name?",
     Named::First,
     {label::kNickname, stem::kVillage},
     {label::kNickname, stem::kStarterSelectFree}},
    // The first import moves on to the second on this screen; the second leaves
    // the caller's name "import_2" for the village.
    {label::kImport, "First name?", Named::First, {label::kImport2, {}}, {label::kNickname, stem::kImport}},
    {label::kImport2, "Second name?", Named::Second, {{}, stem::kVillage}, {label::kImport, {}}},
};

void Nickname::enter() {
    entry_beep({label::kPlayer, label::kStarterSelect, label::kImport}, {label::kStarter});
    show_picture("res/screen/new_nickname.png", 1);
    prompt_ = &text("", 19, 60);  // under the entry box
    field_ = &root().add<engine::TextField>();
    field_->x = 19;  // inside the entry box of the picture
    field_->y = 39;
    engine().focus_text(field_);
    show_role();
}

void Nickname::show_role() {
    if (const Role* role = caller_row(kRoles)) prompt_->text = role->prompt;
}

void Nickname::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept) || ev.pressed(Action::KeyboardAccept))
        accept();
    else if (ev.pressed(Action::Cancel) || ev.pressed(Action::KeyboardCancel))
        cancel();
}

// The name is the field's text exactly as typed.
void Nickname::accept() {
    const Role* role = caller_row(kRoles);
    if (!role) return;
    const std::string name = field_->text;
    switch (role->named) {
        case Named::Keeper: Keeper(global).nickname().set(name); break;
        case Named::First: Creature(global, 1).nickname().set(name); break;
        case Named::Second: Creature(global, 2).nickname().set(name); break;
    }
    // The next name on this screen is greeted as a step forward.
    if (role->accept.to.empty()) shell.beeper_accept();
    step(role->accept);
}

void Nickname::cancel() {
    if (const Role* role = caller_row(kRoles)) step(role->cancel);
}

void Nickname::step(const Step& s) {
    if (!s.name.empty()) global.Screen = s.name;
    if (!s.to.empty()) {
        go(s.to);
        return;
    }
    field_->text.clear();
    show_role();
}

}  // namespace nubra
