/*
 * Shows the chosen keeper and creatures, then on accept turns those choices into a playable, saved
 * game. global.isActionable tells an imported pair from a single starter and decides both which
 * figures exist and which generator runs. accept() must generate the party before it redraws the
 * figures, and finish every change before it saves; a timer then opens the home screen.
 */
#include "scenes/new/ready.hpp"

#include "core/console.hpp"
#include "game/creature_gen.hpp"
#include "game/quests.hpp"

namespace nubra {

namespace {
constexpr double kWaitSeconds = 3.0;
// The keeper and the new partners at twice their size, so that they fill the empty
// screen as the choosers' creatures do.
constexpr double kSpriteY = 66;
constexpr int kScale = 2;
}  // namespace

Figure& Ready::creature_sprite(double x, const Look& look) {
    auto& s = root().add<Figure>(look);
    s.centered = true;
    s.scale = kScale;
    s.x = x;
    s.y = kSpriteY;
    return s;
}

int64_t Ready::nature_frame(int64_t personality) const {
    return global.table("personalities").cell(personality, "NatureFrame").i();
}

void Ready::enter() {
    const Look first = Creature(global, 1).look();
    console().out(std::to_string(first.species));
    console().out(std::to_string(first.form));
    entry_beep({label::kNickname});
    show_picture("res/screen/new_ready.png", 1);

    left_ = &creature_sprite(36, Look::of(keeper(global)));
    auto member = [&](int slot, double x) -> Figure& { return creature_sprite(x, Creature(global, slot).look()); };
    // A single starter stands on the right and centre_ stays null, so accept() has to branch the
    // same way before it touches the figures.
    if (global.isActionable) {
        centre_ = &member(1, 90);
        right_ = &member(2, 144);
    } else {
        right_ = &member(1, 144);
    }
}

void Ready::input(const engine::InputEvent& ev) {
    using engine::Action;
    // Once the game is built and saved the screen only waits for the home screen.
    if (accepted_) return;
    if (ev.pressed(Action::Accept))
        accept();
    else if (ev.pressed(Action::Cancel))
        go(stem::kVillage);
}

void Ready::accept() {
    // Set first: a second press can neither build the party again nor cancel out of the wait.
    accepted_ = true;
    Calendar(global).hour().set(global.data(0)["StartingHour"]);

    // Held in a local, so the generator and the figures below follow the same answer.
    const bool imported = global.isActionable;
    if (imported)
        generate_starter_transfer(global);
    else
        generate_starter_free(global, 1);

    const Look keeper_look = Look::of(keeper(global));
    // The keeper's frame comes from its species' PersonalityID; the creatures use their own first
    // personality entry.
    left_->show(keeper_look, int(nature_frame(global.table("species").cell(keeper_look.species, "PersonalityID").i())));
    auto show_nature = [&](Figure* s, int slot) {
        // Read after generation, so the figure shows the creature as it was built.
        const Creature c(global, slot);
        s->show(c.look(), int(nature_frame(c.personality()[1].i())));
    };
    if (imported) {
        show_nature(centre_, 1);
        show_nature(right_, 2);
    } else {
        show_nature(right_, 1);
    }

    active_cell(global).set(1);
    // Slot 2 may be empty, and then its flags are left alone.
    if (const Creature second(global, 2); second.here()) {
        second.actionable().set(true);
        second.available().set(true);
    }
    // Stamped as current, so its first load needs no fixing.
    Ref core = global.N()["Core"];
    core["Update"].set(Device(global).update().get());
    core["Revision"].set(Device(global).revision().get());
    quests::generate_quest(global);
    // Comes after the party, the stamp and the quest, so that the save holds them all.
    global.save_team();
    shell.beeper_intro();
    after(kWaitSeconds, [this] { go(stem::kHome); });
}

}  // namespace nubra
