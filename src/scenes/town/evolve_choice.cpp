/*
 * Shows one or two evolution targets and turns the player's pick into the species number stored in
 * Selected[0]. A derived screen calls build first, which creates hidden nodes, and later show,
 * which fills them; input ignores the buttons until show has run. The selector's frame is kept in
 * step with global.Select: frame 0 for a lone or missing target, 1 and 2 for the first and second
 * of a pair.
 */
#include "scenes/town/evolve_choice.hpp"

#include <string>

#include "game/home_life.hpp"

namespace nubra {

namespace {
constexpr double kSoloX = 90, kFirstX = 54, kSecondX = 126, kOptionY = 66;
}  // namespace

void EvolveChoice::build(const char* selector_picture) {
    global.clear_selected();
    content_ = &root().add<engine::Node>();
    content_->name = "Content";
    content_->visible = false;
    selector_ = &content_->add<engine::Sprite>(selector_picture, 3, 1);
    selector_->name = "Selector";
    option_ = &option("Option", kSoloX);
    option1_ = &option("Option1", kFirstX);
    option2_ = &option("Option2", kSecondX);
}

Figure& EvolveChoice::option(const char* name, double x) {
    auto& s = content_->add<Figure>();
    s.name = name;
    s.centered = true;
    s.x = x;
    s.y = kOptionY;
    s.visible = false;
    return s;
}

int64_t EvolveChoice::species() {
    const int64_t slot = home::active_slot(global);
    return slot < 0 ? -1 : Creature(global, slot).species().i();
}

void EvolveChoice::show(std::optional<evolution::Targets> targets) {
    targets_ = targets;
    global.Select = 0;
    content_->visible = true;
    shown_ = true;
    const int64_t slot = home::active_slot(global);
    // With no active creature there is no form or gender to draw with, so the targets are dropped
    // too, and Accept then beeps cancel instead of moving on.
    if (!targets_ || slot < 0) {
        targets_.reset();
        selector_->frame = 0;
        return;
    }
    const Look now = Creature(global, slot).look();
    auto draw = [&](Figure* s, int64_t sp) {
        s->show({sp, now.form, now.gender});
        s->visible = true;
    };
    if (targets_->solo()) {
        draw(option_, targets_->first);
        selector_->frame = 0;
    } else {
        draw(option1_, targets_->first);
        draw(option2_, targets_->second);
        selector_->frame = 1;
    }
}

void EvolveChoice::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (!shown_) return;  // the arrival picture: no button acts
    const bool pair = targets_ && !targets_->solo();
    if (ev.pressed(Action::Left)) {
        // A move counts only in a pair and only from the other side, so Left on the first target
        // is ignored without a beep.
        if (!pair || global.Select != 1) return;
        global.Select = 0;
        selector_->frame = 1;
        shell.beeper_select();
    } else if (ev.pressed(Action::Right)) {
        if (!pair || global.Select != 0) return;
        global.Select = 1;
        selector_->frame = 2;
        shell.beeper_select();
    } else if (ev.pressed(Action::Accept)) {
        if (!targets_) return shell.beeper_cancel();
        global.selected()[0].set(Value(global.Select == 1 ? targets_->second : targets_->first));
        go(question());
    } else if (ev.pressed(Action::Cancel)) {
        back();
    }
}

}  // namespace nubra
