/*
 * Stages the moments after a fight as one of two timed animations, wild() or invader(), chosen in
 * enter(). Both end in advance(), which Accept can also reach early; it leads to the egg screen,
 * to the take-or-leave list or straight back to the walk. choose() then settles the list's answer.
 * menu_shown_ says the list is up, done_ that the scene has been left, and input() ignores every
 * press once done_ is set.
 */
#include "scenes/venture/venture_recruit.hpp"

#include "game/venture.hpp"

namespace nubra {

namespace {

constexpr double kLeaderX = 56, kFoeX = 118;
constexpr double kEggY = 92;

}  // namespace

void VentureRecruit::enter() {
    shell.beeper_find();
    landscape_ = &add_landscape();
    leader_ = add_figure(venture::leader(global), kLeaderX, "Leader");
    leader_->flip_h = true;
    leader_->pose(10);
    const OutingView outing(global);
    foe_ = add_figure(outing.encounter(), kFoeX, "Encounter");
    egg_ = &root().add<engine::Sprite>("res/object/eggs.png", frames_of("res/object/eggs.png", 32), 1);
    egg_->name = "Egg";
    egg_->centered = true;
    // The egg waits hidden where the creature first stands, so it appears on that spot after the
    // walk-off.
    egg_->x = kFoeX;
    egg_->y = kEggY;
    // Each egg type takes two frames in the sheet and the first of them is shown: type 2 gives
    // frame 4.
    egg_->frame = int(2 * global.table("species").cell(outing.encounter_look().species, "EggType").i());
    egg_->visible = false;
    enter_as(label::kVentureRecruit);
    show_list("res/screen/venture_recruit.png", 2);
    picture->name = "Menu";
    picture->visible = false;
    if (outing.invader())
        invader();
    else
        wild();
}

void VentureRecruit::wild() {
    auto s = sequence();
    s.then([this] { foe_->pose(7); })
        .wait(.5)
        .then([this] { foe_->flip_h = true; })
        .wait(.5)
        .then([this] { foe_->flip_h = false; })
        .wait(.5)
        .then([this] {
            foe_->flip_h = true;
            leader_->pose(0);
        });
    // It walks off, leaving its egg behind.
    for (int i = 0; i < 11; ++i)
        s.then([this] {
             foe_->pose(0);
             foe_->x += 3;
         })
            .wait(.25)
            .then([this] {
                foe_->pose(1);
                foe_->x += 3;
            })
            .wait(.25);
    s.then([this] {
         leader_->pose(5);
         shell.beeper_pickup();
         egg_->visible = true;
     })
        .wait(1)
        .then([this] { advance(); });
    // The id is kept so that advance() can stop the animation when a press cuts it short.
    splash_ = s.start();
}

// Six waits of half a second, three seconds in all. The 3-pixel jolt to the right is taken back,
// so the creature ends where it began.
void VentureRecruit::invader() {
    splash_ = sequence()
                  .then([this] { foe_->pose(14); })
                  .wait(.5)
                  .then([this] {
                      foe_->pose(15);
                      foe_->x += 3;
                  })
                  .wait(.5)
                  .then([this] { foe_->x -= 3; })
                  .wait(.5)
                  .then([this] {
                      leader_->pose(0);
                      foe_->pose(4);
                  })
                  .wait(.5)
                  .then([this] { foe_->pose(0); })
                  .wait(.5)
                  .then([this] { foe_->pose(3); })
                  .wait(.5)
                  .then([this] {
                      foe_->pose(1);
                      advance();
                  })
                  .start();
}

// The egg a quest asks for goes to the egg screen, also when the press cut the
// walk-off short. Otherwise the choice, only where creatures can be recruited and
// not while an egg is what the quest asks.
void VentureRecruit::advance() {
    // Both the animation's last step and an Accept press come here; whichever is first decides.
    if (done_ || menu_shown_) return;
    // Without this, a walk-off cut short would go on behind the list, sound the pickup beep and
    // show the egg over it.
    cancel_sequence(splash_);
    const OutingView outing(global);
    // An invader leaves no egg, so it skips this test and goes on to the one for the list.
    if (!outing.invader() && venture::egg_quest_for(global, outing.encounter_look().species)) {
        done_ = true;
        go(stem::kVentureEgg);
        return;
    }
    if (OutingView(global).has_recruits() && venture::running_quest_kind(global) != venture::kQuestEgg) {
        for (engine::Node* n : {static_cast<engine::Node*>(landscape_), static_cast<engine::Node*>(egg_),
                                static_cast<engine::Node*>(leader_), static_cast<engine::Node*>(foe_)})
            n->visible = false;
        picture->visible = true;
        menu_shown_ = true;
        return;
    }
    done_ = true;
    back_to_walk();
}

void VentureRecruit::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (done_) return;
    if (ev.pressed(Action::Cancel)) {
        done_ = true;
        global.Screen = label::kVentureEncounter;
        back_to_walk();
        return;
    }
    if (menu_keys(ev, menu_shown_)) return;
    if (ev.pressed(Action::Accept)) {
        // advance() may have left the scene instead of showing the list, so menu_shown_ is read
        // again before choosing. When the list does come up, this one press also picks its current
        // entry.
        if (!menu_shown_) advance();
        if (menu_shown_) choose(global.Select);
    }
}

void VentureRecruit::choose(int64_t entry) {
    done_ = true;
    OutingView(global).zone_type().set("Empty");
    const OutingView outing(global);
    if (entry != 0) {
        global.Screen = label::kVentureEncounter;
        back_to_walk();
    } else if (outing.invader()) {
        // The screen name is set before the change of scene, here and on the other ways out of the
        // list.
        global.Screen = label::kRecruitInvader;
        go(stem::kNicknameGame);
    } else {
        // A wild creature's egg may find no room; the beep tells the player, and the walk goes on
        // just as if it had been kept.
        if (!venture::keep_egg(global, outing.encounter_look().species))
            shell.beeper_cancel();  // the carton is full: lost
        global.Screen = label::kVentureBattle;
        back_to_walk();
    }
}

}  // namespace nubra
