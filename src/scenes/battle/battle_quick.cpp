/*
 * Plays a battle as a chain of timed sequences, while the QuickBattle object holds the state and
 * decides each result. After the intro, attack() flies the shot, resolve() shows what the strike
 * did, and close() updates the bars and either hands the turn to the other side or ends the
 * battle. Each stage starts the next from its last callback, so a new branch must also lead on to
 * close() or the battle stands still. The sprites are built once and then only shown, hidden,
 * moved and posed.
 */
#include "scenes/battle/battle_quick.hpp"

#include <algorithm>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/pictures.hpp"

namespace nubra {

using battle::kFoe;
using battle::kOwn;

namespace {

constexpr int kFlightSteps = 19;
constexpr double kFlightStep = 0.05;
constexpr double kFlightDx = 3;
// Bar frames are numbered from 0 to kBarFull, both included, hence one more than the full value.
constexpr int kBarFrames = battle::kBarFull + 1;

}  // namespace

// The order matters: build() reads the battlers' looks, so they must be set up first, and
// redraw_bars() needs the bar sprites that build() makes. Both early exits leave before any sprite
// exists, so nothing after them may run.
void BattleQuick::enter() {
    auto mode = battle::mode_of(global.Screen);
    if (!mode) {
        console().err("scene_battle_quick: \"" + global.Screen + "\" names no kind of battle; back home");
        go(stem::kHome);
        return;
    }
    global.init_battle_bonus();
    battle_ = std::make_unique<battle::QuickBattle>(global, rng(), *mode);
    if (!battle_->init_battlers()) {
        leave(battle::refused(global, *mode));
        return;
    }
    build();
    redraw_bars();
    intro();
}

void BattleQuick::build() {
    auto picture = [&](const char* name, const char* file) {
        auto& s = root().add<engine::Sprite>(std::string("res/screen/") + file);
        s.name = name;
        return &s;
    };
    field_ = picture("Field", "battle_field.png");
    hit_ = picture("Hit", "battle_hit.png");
    auto creature = [&](const char* name, int side, double x) {
        const battle::Battler& b = (*battle_)[side];
        auto& s = root().add<Figure>(Look{b.Species, b.Form, b.Gender});
        s.name = name;
        s.centered = true;
        s.x = x;
        s.y = kFighterY;
        // Creatures face left on their sheets: the foe turns to face the own side.
        s.flip_h = side == kFoe;
        const std::string g = std::to_string(s.look().row());
        const std::string dir = side == kFoe ? "r_" : "l_";
        // The name ends in the look's sheet row, and attack() puts the same string together to
        // play it; the two places must change together.
        s.animations["anim_species_fire_" + dir + g] = {{s.frame_of(10), s.frame_of(12)}, 5.0, true};
        s.animations["anim_species_attack_" + dir + g] = {{s.frame_of(10), s.frame_of(11)}, 5.0, true};
        return &s;
    };
    foe_ = creature("Foe", kFoe, kFoeX);
    own_ = creature("Own", kOwn, kOwnX);

    // The attack sheet holds one frame for every Sprite value of the attacks table.
    int64_t frames = 1;
    // Frames count from 0, so a highest Sprite of 41 needs 42 frames. Starting from 1 keeps one
    // frame for an empty table, and the sheet is divided into 4096 at the most.
    for (const Value& row : global.table("attacks").rows()) frames = std::max(frames, row["Sprite"].i() + 1);
    shot_ = &root().add<engine::Sprite>("res/screen/attacks.png", int(std::min<int64_t>(frames, 4096)), 1);
    shot_->name = "Attack";
    shot_->centered = true;
    shot_->y = kShotY;

    // The foe's bar over its half of the field, the own side's under its half.
    foe_bar_ = picture("FoeBar", "battle_hp_foe.png");
    foe_bar_->hframes = kBarFrames;
    foe_bar_->x = 8;
    foe_bar_->y = 8;
    own_bar_ = picture("OwnBar", "battle_hp_own.png");
    own_bar_->hframes = kBarFrames;
    own_bar_->x = 92;
    own_bar_->y = 108;
    ok_ = picture("Ok", "battle_ok.png");
    splash_ = picture("Splash", "battle_splash.png");
}

// The attack animations loop, so a running one is stopped before the still pose is set; otherwise
// it would go on changing the frame.
void BattleQuick::pose(int side, int p) {
    Figure& s = fighter(side);
    s.stop();
    s.pose(p);
}

void BattleQuick::redraw_bars() {
    foe_bar_->frame = battle_->bar(kFoe);
    own_bar_->frame = battle_->bar(kOwn);
}

// Splash, two battlers swaying between poses 9 and 10, the ok picture, then the field with its
// bars: 2 + 0.5 + 0.5 + 1 + 2 = 6 seconds before the first attack. The attack is picked here, once
// for the battle, while attack() runs again for every turn.
void BattleQuick::intro() {
    hit_->visible = ok_->visible = field_->visible = false;
    foe_bar_->visible = own_bar_->visible = false;
    shot_->visible = false;
    splash_->visible = true;
    // The battlers step onto the field when the splash is gone.
    foe_->visible = own_->visible = false;
    pose(kFoe, 10);
    pose(kOwn, 10);
    shell.beeper_battle();
    auto both = [this](int p) {
        pose(kFoe, p);
        pose(kOwn, p);
    };
    sequence()
        .wait(2)
        .then([this, both] {
            splash_->visible = false;
            shot_->visible = false;
            field_->visible = true;
            foe_->visible = own_->visible = true;
            both(9);
        })
        .wait(0.5)
        .then([both] { both(10); })
        .wait(0.5)
        .then([both] { both(9); })
        .wait(1)
        .then([this] {
            field_->visible = false;
            foe_->visible = own_->visible = false;
            ok_->visible = true;
        })
        .wait(2)
        .then([this] {
            field_->visible = true;
            foe_->visible = own_->visible = true;
            ok_->visible = false;
            foe_bar_->visible = own_bar_->visible = true;
            battle_->pick_attack();
            attack(battle_->first_attacker());
        })
        .start();
}

// One turn of `side`, with only the attacker in view at first. The opponent is found as 1 - side,
// so the two sides must stay numbered 0 and 1. The wait of 1.2 seconds and two flights of 19 *
// 0.05 = 0.95 seconds bring resolve() after 3.1 seconds.
void BattleQuick::attack(int side) {
    const int other = 1 - side;
    battle_->begin_attack(side);
    const battle::Battler& a = (*battle_)[side];
    const battle::Move& m = a.move();
    pose(kFoe, 10);
    pose(kOwn, 10);
    fighter(other).visible = false;
    fighter(side).visible = true;
    const std::string dir = side == kFoe ? "r_" : "l_";
    fighter(side).play((m.Range == "Long" ? "anim_species_fire_" : "anim_species_attack_") + dir +
                       std::to_string(fighter(side).look().row()));

    // The shot leaves the attacker, then the view cuts to the defender as it comes in.
    const bool foe = side == kFoe;
    // Each flight covers 19 * 3 = 57 pixels. The foe's shot goes right from 102 to 159, then after
    // the cut from 39 to 96; the own side's goes left from 90 to 33, then from 159 to 102.
    const double dx = foe ? kFlightDx : -kFlightDx;
    const int frame = int(m.Sprite);
    auto seq = sequence();
    seq.wait(1.2).then([this, side, foe, frame] {
        pose(side, 10);
        // A Sprite past the end of the sheet falls back to frame 0.
        shot_->frame = frame < shot_->hframes ? frame : 0;
        shot_->x = foe ? 102 : 90;
        shot_->flip_h = foe;
        shot_->visible = true;
        shell.beeper_fire();
    });
    for (int i = 0; i < kFlightSteps; ++i) seq.wait(kFlightStep).then([this, dx] { shot_->x += dx; });
    seq.then([this, side, other, foe] {
        fighter(side).visible = false;
        fighter(other).visible = true;
        shot_->x = foe ? 39 : 159;
    });
    for (int i = 0; i < kFlightSteps; ++i) seq.wait(kFlightStep).then([this, dx] { shot_->x += dx; });
    seq.then([this, side] { resolve(side); }).start();
}

// The strike is made once, and its line is built at once and captured by value, so the later
// callbacks don't depend on this call's locals. All three outcomes end in close() with the same
// side, which is how the turn passes on.
void BattleQuick::resolve(int side) {
    const int other = 1 - side;
    const battle::Strike s = battle_->strike();
    const std::string line = battle_->line(s);
    switch (s.outcome) {
        case battle::Outcome::Hit: {
            field_->visible = false;
            hit_->visible = true;
            foe_->x = kFoeX;
            own_->x = kOwnX;
            foe_->visible = own_->visible = true;
            static constexpr int kPose[] = {6, 4, 13, 15, 14};  // by effectiveness -2..2
            switch (s.effectiveness) {
                case 2: shell.beeper_hit_strong(); break;
                case 1: shell.beeper_hit(); break;
                case 0: shell.beeper_blast(); break;
                case -1: shell.beeper_hit_weak(); break;
                default: shell.beeper_hit_less(); break;
            }
            // The clamp keeps the index within the five poses: an effectiveness of -1 gives index
            // 1 and pose 4, while 2 gives index 4 and pose 14.
            pose(other, kPose[std::clamp(s.effectiveness, -2, 2) + 2]);
            sequence()
                .wait(1)
                .then([this, line] {
                    shot_->visible = false;
                    hit_->visible = false;
                    field_->visible = true;
                    console().out(line);
                })
                .wait(1)
                .then([this, side] { close(side); })
                .start();
            break;
        }
        case battle::Outcome::Failed:
            shot_->visible = false;
            pose(side, 7);
            pose(other, 4);
            console().out(line);
            sequence()
                .wait(1)
                .then([this, side, other] {
                    pose(other, 10);
                    close(side);
                })
                .start();
            break;
        case battle::Outcome::Missed:
            shot_->visible = false;
            fighter(other).flip_h = !fighter(other).flip_h;
            pose(side, 7);
            pose(other, 15);
            console().out(line);
            sequence()
                .wait(1)
                .then([this, side, other] {
                    // The facing is worked out from the side again, not toggled back, so the
                    // defender ends up the right way round whatever it was before.
                    fighter(other).flip_h = other == kFoe;
                    pose(other, 10);
                    close(side);
                })
                .start();
            break;
    }
}

// The attack is closed before the bars are read, so they show the state after it. The knockout is
// checked a second later, leaving time to see the bars change; with nobody down, the other side
// attacks.
void BattleQuick::close(int side) {
    battle_->close_attack();
    redraw_bars();
    sequence()
        .wait(1)
        .then([this, side] {
            if (!battle_->knocked_out()) {
                attack(1 - side);
                return;
            }
            // attack() may have left one battler hidden, so both are shown again, facing each
            // other, for the closing poses.
            foe_->visible = own_->visible = true;
            foe_->flip_h = true;
            own_->flip_h = false;
            if (battle_->isWinner) {
                shell.beeper_win();
                pose(kFoe, 14);
                pose(kOwn, 2);
            } else {
                shell.beeper_lose();
                pose(kFoe, 2);
                pose(kOwn, 14);
            }
            after(2, [this] { finish(); });
        })
        .start();
}

void BattleQuick::finish() { leave(battle_->end_battle()); }

// Shared by a refused start and a finished battle. An exit without a screen name leaves
// global.Screen as it was; a given one is written before go().
void BattleQuick::leave(const battle::Exit& exit) {
    if (exit.screen) global.Screen = *exit.screen;
    go(exit.next);
}

}  // namespace nubra
