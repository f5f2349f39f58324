/*
 * Builds an ordered pair of positions and, once it is complete and allowed, writes it out as
 * leader and partner. The cursor in global.Select is a position, not a party slot; who() turns one
 * into the other. chosen_ holds the positions in the order of choice, and redraw() follows a
 * change of it or of the cursor. The caller's row in kCallers is looked up on the way out, in
 * confirm() or cancel().
 */
#include "scenes/battle/multi_select.hpp"

#include <algorithm>

#include "core/console.hpp"

namespace nubra {

const MultiSelect::Caller MultiSelect::kCallers[] = {
    {label::kBattleMelee, true, {}, stem::kBattleMelee, {}, false, stem::kPlayBattle},
    {label::kWorldMenu, false, label::kWorldReady, stem::kGameReady, {}, false, stem::kTravelWorld},
    {label::kQuestList, false, label::kWorldReady, stem::kGameReady, label::kQuestMenu, true, stem::kQuestList},
};

void MultiSelect::enter() {
    global.role_call();
    slots_.clear();
    for (const Value& s : global.selected()[0].list()) slots_.push_back(s.i());
    chosen_.clear();
    enter_keeping_caller();
    show_picture("res/screen/team_pair.png", 5);
    card_ = std::make_unique<TeamCard>(root(), global);
    redraw();
    shell.beeper_accept();
}

// Position p means slots_[p - 1], as the keeper takes 0: with slots_ {2, 5}, position 2 is the
// creature in slot 5. A position out of range also gives the keeper.
team::Who MultiSelect::who(int64_t position) const {
    if (position <= 0 || position > int64_t(slots_.size())) return team::Who::Keeper();
    return team::Who::Creature(slots_[size_t(position - 1)]);
}

// With chosen_ {2, 0}, position 2 gives 0, the leader; the keeper at 0 gives 1, the partner;
// position 1 gives -1.
int MultiSelect::chosen_place(int64_t position) const {
    auto it = std::find(chosen_.begin(), chosen_.end(), position);
    return it == chosen_.end() ? -1 : int(it - chosen_.begin());
}

MultiSelect::Frame MultiSelect::pair_frame() {
    if (chosen_.size() != 2) return kChoosing;
    // A pair sets out only when both may go: the keeper at home, creatures
    // available and actionable.
    const bool leader_ng = !team::may_lead(global, who(chosen_[0]));
    const bool partner_ng = !team::may_lead(global, who(chosen_[1]));
    if (leader_ng && partner_ng) return kBothNg;
    if (leader_ng) return kLeaderNg;
    return partner_ng ? kPartnerNg : kReady;
}

void MultiSelect::redraw() {
    card_->show(who(global.Select), global.Select, int64_t(slots_.size()), chosen_place(global.Select));
    picture->frame = pair_frame();
}

void MultiSelect::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (step_cursor(ev, int64_t(slots_.size()), [this] { redraw(); })) return;  // the keeper, then the party
    if (ev.pressed(Action::Accept)) {
        accept();
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

// A position is added just when it is not chosen yet, so nobody can be both leader and partner.
// Accept on a lone chosen one, or on a third, does nothing and makes no beep.
void MultiSelect::accept() {
    const int64_t c = global.Select;
    const bool is_chosen = chosen_place(c) >= 0;
    if (is_chosen && chosen_.size() == 2) {
        confirm();
    } else if (!is_chosen && chosen_.size() < 2) {
        chosen_.push_back(c);
        redraw();
        shell.beeper_accept();
    }
}

void MultiSelect::confirm() {
    if (pair_frame() != kReady) return shell.beeper_cancel();
    const team::Who leader = who(chosen_[0]), partner = who(chosen_[1]);
    shell.beeper_select();
    const Caller* c = caller_row(kCallers);
    if (!c) return;
    if (c->melee) global.temp_melee();
    team::set_member(global, "Leader", leader, true);
    team::set_member(global, "Partner", partner, true);
    console().out(team::nickname(global, leader) + " has been set as Leader!");
    console().out(team::nickname(global, partner) + " has been set as Partner!");
    if (!c->set_name.empty()) global.Screen = c->set_name;
    go(c->set_to);
}

void MultiSelect::cancel() {
    shell.beeper_cancel();
    if (chosen_.empty()) {
        return back_by(caller_row(kCallers));
    }
    auto it = std::find(chosen_.begin(), chosen_.end(), global.Select);
    // If the leader is taken out, the partner moves up: {2, 3} without 2 leaves 3 as the leader. A
    // cursor on an unchosen position removes nothing.
    if (it != chosen_.end()) chosen_.erase(it);
    redraw();
}

}  // namespace nubra
