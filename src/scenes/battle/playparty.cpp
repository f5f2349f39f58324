/*
 * Offers two entries, the keeper as 0 and the active creature as 1, and sends the choice down a
 * road. enter() finds the road by the caller's name and keeps it in road_, and accept() switches
 * on it. On the melee, venture and tourney roads the choice is the one who sets out, so may_lead()
 * has to agree; on the two training roads it is the opponent, and that test is not applied.
 */
#include "scenes/battle/playparty.hpp"

#include <string_view>

#include "game/narrow_label.hpp"
#include "game/team.hpp"

namespace nubra {

namespace {

// The two boxes of the picture: the keeper on the left, the creature on the right.
constexpr double kBoxX[2] = {50, 130};
constexpr double kCreatureY = 54, kNameY = 78, kMarkY = 90;

}  // namespace

const Playparty::Caller Playparty::kCallers[] = {
    {label::kBattleMelee, Road::Melee, label::kPlayparty, false, stem::kPlayBattle},
    {label::kWorldMenu, Road::Venture, {}, false, stem::kWorldMenu},
    {label::kQuestList, Road::Venture, label::kQuestMenu, true, stem::kQuestList},
    {label::kBattleTourney, Road::Tourney, label::kPlayparty, false, stem::kPlayBattle},
    {label::kBattleTrainOk, Road::Training, label::kPlayparty, false, stem::kPlayBattle},
    {label::kBattleTrainSolo, Road::TrainingSolo, label::kPlayparty, false, stem::kPlayBattle},
};

void Playparty::enter() {
    const Caller* c = caller_row(kCallers);
    road_ = c ? c->road : Road::Unknown;
    enter_keeping_caller();
    shell.beeper_accept();
    const bool training = road_ == Road::Training || road_ == Road::TrainingSolo;
    show_list(training ? "res/screen/team_opponent.png" : "res/screen/team_leader.png", 2);

    // Adds the figure, the name and, when asked, the mark of one box. It is called inside enter()
    // and not kept, so it can capture by reference.
    auto member = [&](team::Who who, int box, bool mark) {
        auto& s = root().add<Figure>(team::looks(global, who));
        s.name = box == 0 ? "keeper" : "creature";
        s.centered = true;
        s.x = kBoxX[box];
        s.y = kCreatureY;
        s.flip_h = box == 0;  // the two face each other
        auto& n = root().add<NarrowLabel>();
        n.text = team::nickname(global, who);
        n.max_chars = 12;
        n.color = kInk;
        n.y = kNameY;
        n.centre_on(kBoxX[box]);
        if (!mark) return;
        auto& m = root().add<engine::Sprite>("res/screen/ok_ng.png", 2, 1);
        m.name = box == 0 ? "keeper_mark" : "creature_mark";
        m.x = kBoxX[box] - 12;
        m.y = kMarkY;
        // Frame 0 is for one who may lead and 1 for one who may not, by the same test that
        // accept() makes, so the mark and the refusal agree.
        m.frame = team::may_lead(global, who) ? 0 : 1;
    };
    member(team::Who::Keeper(), 0, !training);
    // In training the right box stands for any party creature.
    const int64_t active = team::active(global);
    // A negative slot means no active creature: the right box stays empty, but the cursor can
    // still reach entry 1, and accept() refuses it.
    if (!training && active >= 0) member(team::Who::Creature(active), 1, true);
}

void Playparty::input(const engine::InputEvent& ev) {
    using engine::Action;
    // The cursor stops at 0 and at 1 and does not wrap.
    if (ev.pressed(Action::Up)) {
        if (global.Select > 0) menu_up();
    } else if (ev.pressed(Action::Down)) {
        if (global.Select < 1) menu_down();
    } else if (ev.pressed(Action::Accept)) {
        accept(global.Select);
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

void Playparty::accept(int64_t entry) {
    const team::Who who = entry == 0 ? team::Who::Keeper() : team::Who::Creature(team::active(global));
    const bool leads = team::may_lead(global, who);  // no active creature: slot -1 leads nothing
    switch (road_) {
        case Road::Melee:
            if (!leads) return shell.beeper_cancel();
            team::set_member(global, "Leader", who, false);
            go(stem::kBattleMelee);
            break;
        case Road::Venture:
            if (!leads) return shell.beeper_cancel();
            team::set_member(global, "Leader", who, true);
            global.Screen = label::kWorldReady;
            go(stem::kGameReady);
            break;
        case Road::Tourney:
            if (!leads) return shell.beeper_cancel();
            global.clear_selected();
            team::set_battler(global, 1, who);
            // Round 1 makes the tourney screen open its list for choosing.
            Battlers(global).progress().set(1);
            go(stem::kBattleTourney);
            break;
        case Road::Training:
        case Road::TrainingSolo:
            if (entry == 0) {
                // The trainee is already battler 1; the keeper goes in as battler 0, the foe, and
                // the fight can start without another choice.
                team::set_battler(global, 0, team::Who::Keeper());
                global.Screen = label::kBattleTrain;
                go(stem::kBattleQuick);
            } else if (road_ == Road::Training) {
                // global.Screen still holds the name this screen was opened with, so the party
                // list takes its next choice as the opponent.
                go(stem::kPartySelect);
            } else {
                shell.beeper_cancel();  // the trainee is the only party creature
            }
            break;
        case Road::Unknown: break;
    }
}

void Playparty::cancel() { back_by(caller_row(kCallers)); }

}  // namespace nubra
