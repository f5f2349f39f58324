/*
 * Runs one wave as a scripted scene and hands it on. enter() builds the figures hidden, then takes
 * one of four roads by the name in global.Screen: a first wave, a later one, a won fight or a lost
 * one. The first two draw a new foe and bring it in with approach(); the lost road keeps the foe
 * on record. These three add face_off() to their sequence and end in advance(), while the won road
 * goes through drop() and after_drop().
 */
#include "scenes/battle/melee_encounter.hpp"

#include <string>
#include <utility>

#include "core/console.hpp"
#include "core/random.hpp"
#include "game/melee.hpp"
#include "game/outing.hpp"
#include "game/outing_view.hpp"
#include "game/pictures.hpp"

namespace nubra {

namespace {

constexpr int kWalkSteps = 12;     // double steps of the team walking in
constexpr int kApproachSteps = 4;  // foe steps in each of the two looks about
constexpr int kFoeWalkSteps = 8;   // double steps of the foe's last stretch
constexpr double kEffectFps = 12;
// Six frames at 12 a second last half a second, the same as the wait in win() before the effect is
// hidden.
constexpr int kEffectFrames = 6;

}  // namespace

// The figure starts hidden: each road shows the ones it needs, and a fallen partner stays unseen
// just by being left alone.
Figure* MeleeEncounter::figure(Ref who, double x, const char* name) {
    auto& s = root().add<Figure>(Look::of(who), 10);
    s.name = name;
    s.centered = true;
    s.x = x;
    s.y = kFigureY;
    s.visible = false;
    return &s;
}

void MeleeEncounter::draw_figures() {
    const OutingView outing(global);
    leader_ = figure(outing.leader(), kLeaderX, "Leader");
    partner_ = figure(outing.partner(), kPartnerX, "Partner");
    foe_ = figure(outing.encounter(), kFoeX, "Foe");
    foe_->flip_h = true;  // creatures face left: the foe turns to the team
    with_partner_ = outing::partner_can_fight(global);
}

// foe_ was built from the encounter on record before this draw, so its look is replaced once a
// draw succeeds. On false the figure is untouched and the caller gives up.
bool MeleeEncounter::draw_foe(bool boss) {
    if (!melee::draw_foe(global, rng(), boss)) return false;
    foe_->show(OutingView(global).encounter_look(), 10);
    return true;
}

void MeleeEncounter::enter() {
    shell.beeper_accept();
    global.Select = 0;
    show_picture("res/screen/melee_arena.png", 1);
    draw_figures();
    effect_ = &root().add<engine::Sprite>();
    effect_->name = "Effect";
    effect_->centered = true;
    effect_->x = kFoeX;
    effect_->y = kFigureY;
    effect_->visible = false;
    item_ = &root().add<engine::Sprite>();
    item_->name = "Drop";
    item_->hframes = 3;
    item_->centered = true;
    item_->x = kFoeX;
    item_->y = kFigureY - 4;
    item_->visible = false;

    if (came_from({label::kBattleMelee}))
        intro();
    else if (came_from({label::kMeleeWinner}))
        win();
    else if (came_from({label::kMeleeLoser}))
        lose();
    else {
        if (!came_from({label::kMeleeMenu}))
            console().err("The melee's wave was opened from \"" + global.Screen + "\"; it goes on to the next foe");
        next();
    }
}

void MeleeEncounter::team_pose(int n) {
    leader_->pose(n);
    partner_->pose(n);
}

void MeleeEncounter::intro() {
    // The first wave is never a boss.
    if (!draw_foe(false)) return give_up();
    leader_->visible = true;
    partner_->visible = with_partner_;
    foe_->visible = true;
    leader_->x += kTeamFromDx;
    partner_->x += kTeamFromDx;
    foe_->x = kFoeFromX;
    // 84 pixels over 24 moves is 3.5 each: the leader goes from 200 to 116 and the partner from
    // 234 to 150.
    const double dx = kTeamFromDx / (2 * kWalkSteps);
    auto s = sequence();
    for (int i = 0; i < kWalkSteps; ++i)
        for (int p : {0, 1})
            s.then([this, p, dx] {
                 team_pose(p);
                 leader_->x -= dx;
                 partner_->x -= dx;
             }).wait(.2);
    s.then([this] {
         leader_->x = kLeaderX;
         partner_->x = kPartnerX;
         team_pose(0);
     })
        .wait(.5)
        .then([this] { team_pose(6); });
    approach(s);
    face_off(s);
    s.then([this] { advance(); }).start();
}

void MeleeEncounter::next() {
    leader_->visible = true;
    partner_->visible = with_partner_;
    if (!draw_foe(melee::boss_due(global))) return give_up();
    foe_->visible = true;
    foe_->x = kFoeFromX;
    team_pose(10);
    auto s = sequence();
    approach(s);
    face_off(s);
    s.then([this] { advance(); }).start();
}

// Appends its steps to the caller's sequence and leaves the start to the caller. The foe makes 8 +
// 16 = 24 moves from -20 to 51, about 2.96 pixels each, in six seconds. moves has to match the
// loops below, or the foe would stop short or overshoot.
void MeleeEncounter::approach(engine::Scene::Sequence& s) {
    const int moves = 2 * kApproachSteps + 2 * kFoeWalkSteps;
    const double dx = (kFoeX - kFoeFromX) / moves;
    auto step = [this, dx](int pose) {
        foe_->pose(pose);
        foe_->x += dx;
    };
    // The foe comes on while the leader looks about.
    for (int look = 0; look < 2; ++look)
        for (int i = 0; i < kApproachSteps; ++i) {
            const int pose = i == 0 ? 0 : 1;
            // The steps run after approach() has returned, so step and pose are copied into them;
            // a reference to either local would dangle.
            s.then([step, pose] { step(pose); }).wait(.25);
            // One flip in each look: the leader stays turned for four moves, one second, and ends
            // facing as it began. An odd number of looks would leave it turned away.
            if (i == 1) s.then([this] { leader_->flip_h = !leader_->flip_h; });
        }
    s.then([this] { team_pose(10); });
    for (int i = 0; i < kFoeWalkSteps; ++i)
        for (int p : {0, 1}) s.then([step, p] { step(p); }).wait(.25);
    // 71 / 24 has no exact binary value, so the foe is put right on its mark after the last move.
    s.then([this] {
         foe_->x = kFoeX;
         foe_->pose(10);
     }).wait(.5);
}

void MeleeEncounter::face_off(engine::Scene::Sequence& s) {
    for (int i = 0; i < 2; ++i)
        s.then([this] {
             team_pose(9);
             foe_->pose(9);
         })
            .wait(.5)
            .then([this] {
                team_pose(10);
                foe_->pose(10);
            })
            .wait(.5);
}

// No foe is drawn: the wave goes on with the one on record, already at its place because figure()
// put it there.
void MeleeEncounter::lose() {
    // The fallen member is the partner now, and stays off the field.
    leader_->visible = true;
    foe_->visible = true;
    foe_->pose(10);
    auto s = sequence();
    for (int i = 0; i < 2; ++i)
        s.then([this] {
             foe_->pose(7);
             leader_->flip_h = true;
         })
            .wait(.5)
            .then([this] { leader_->flip_h = false; })
            .wait(.5);
    s.wait(.5);
    face_off(s);
    s.then([this] { advance(); }).start();
}

void MeleeEncounter::advance() {
    // The foe is written before the two ways part, so the battle finds it whether or not the
    // choice of who fights comes between.
    Battlers(global).set_foe("Melee", OutingView(global).encounter_look());
    global.Screen = label::kBattleMelee;
    if (outing::partner_can_fight(global)) return go(stem::kMeleeSelect);
    battle();
}

void MeleeEncounter::battle() {
    outing::leader_to_battler(global);
    global.Screen = label::kBattleMelee;
    go(stem::kBattleQuick);
}

void MeleeEncounter::win() {
    leader_->visible = true;
    partner_->visible = with_partner_;
    foe_->visible = true;
    leader_->pose(2);
    partner_->pose(5);
    foe_->pose(8);
    const int64_t species = OutingView(global).encounter_look().species;
    sequence()
        .wait(.5)
        .then([this, species] {
            foe_->visible = false;
            const Table& sp = global.table("species");
            // Without a row or an effect name the foe just disappears, and the half second passes
            // with no effect drawn.
            const std::string effect = sp.has_row(species) ? sp.cell(species, "EffectType").s() : "";
            if (!effect.empty()) {
                effect_->texture = "res/object/effect/" + effect + ".png";
                effect_->hframes = kEffectFrames;
                effect_->animations["vanish"] = {{0, 1, 2, 3, 4, 5}, kEffectFps, false};
                effect_->visible = true;
                effect_->play("vanish");
            }
            // -1 stands for no item. It is settled here as the foe vanishes, and drop() reads it
            // two seconds later.
            drop_item_ = melee::drop_item(global, species).value_or(-1);
            if (drop_item_ != -1) item_->texture = item_picture(drop_item_);
            shell.beeper_gleam();
        })
        .wait(.5)
        .then([this] {
            effect_->visible = false;
            leader_->pose(0);
        })
        .wait(1.5)
        .then([this] { drop(); })
        .start();
}

void MeleeEncounter::drop() {
    Ref enc = OutingView(global).encounter();
    const Table& sp = global.table("species");
    const int64_t rank = sp.has_row(enc["Species"].i()) ? sp.cell(enc["Species"].i(), "Rank").i() : 0;
    // The test stops at a missing item, so no chance is rolled for it. A species without a row is
    // rolled with rank 0.
    if (drop_item_ == -1 || !melee::drop_won(rng(), rank)) return after_drop();
    shell.beeper_find();
    item_->visible = true;
    const melee::Given given = melee::give_item(global, drop_item_);
    team_pose(given == melee::Given::Lost ? 7 : 2);
    after(1, [this] { after_drop(); });
}

void MeleeEncounter::after_drop() {
    if (melee::won(global)) return go(stem::kMeleeFinish);
    item_->visible = false;
    go(stem::kMeleeMenu);
}

// Both callers return before they make a sequence, so no queued step is left to run after this.
void MeleeEncounter::give_up() {
    outing::switch_held(global, "End");
    global.clear_temp();
    go(stem::kHome);
}

}  // namespace nubra
