/*
 * Lists the party and runs the action that the caller's row in kCallers names. slots_ is a copy of
 * the list that role_call() makes, and global.Select is an index into it. Training passes here
 * twice, first for the trainee and then, by way of the screen that offers the keeper or a
 * creature, for the opponent; the name in global.Screen tells the two visits apart.
 */
#include "scenes/battle/party_select.hpp"

#include "game/team.hpp"

namespace nubra {

const PartySelect::Caller PartySelect::kCallers[] = {
    {label::kPlayBattle, &PartySelect::choose_trainee, label::kBattleTrain, stem::kPlayBattle},  // the trainee
    {label::kBattleTrainOk, &PartySelect::choose_opponent, {}, stem::kPlayBattle},               // a party opponent
    {label::kInfo, &PartySelect::open_profile, label::kInfoParty, stem::kInfo},
    {label::kInfoRecord, &PartySelect::open_records, label::kRecordPlayparty, stem::kInfoRecord},
};

void PartySelect::enter() {
    global.role_call();
    slots_.clear();
    for (const Value& s : global.selected()[0].list()) slots_.push_back(s.i());
    enter_keeping_caller();
    show_picture("res/screen/team_party.png", 1);
    card_ = std::make_unique<TeamCard>(root(), global);
    redraw();
    shell.beeper_accept();
}

void PartySelect::redraw() {
    if (slots_.empty()) return card_->show_empty();
    const int64_t slot = slots_[size_t(global.Select)];
    // The last index is size - 1, as no keeper is listed here, and -1 marks the creature as not
    // chosen.
    card_->show(team::Who::Creature(slot), global.Select, int64_t(slots_.size()) - 1, -1);
}

void PartySelect::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (step_cursor(ev, int64_t(slots_.size()) - 1, [this] { redraw(); })) return;
    if (ev.pressed(Action::Accept)) {
        accept();
    } else if (ev.pressed(Action::Cancel)) {
        cancel();
    }
}

void PartySelect::accept() {
    if (slots_.empty()) return;  // nobody to choose
    if (const Caller* c = caller_row(kCallers)) (this->*c->choose)(slots_[size_t(global.Select)]);
}

void PartySelect::choose_trainee(int64_t slot) {
    team::set_battler(global, 1, team::Who::Creature(slot));
    // With one creature there can be no party opponent, so the solo name makes the next screen
    // refuse that choice.
    global.Screen = slots_.size() == 1 ? label::kBattleTrainSolo : label::kBattleTrainOk;
    go(stem::kPlayparty);
}

void PartySelect::choose_opponent(int64_t slot) {
    if (Battlers(global).own()["Slot"].i() == slot) return shell.beeper_cancel();  // not against itself
    // Battler 0 is the foe's side; the trainee went in as battler 1 on the first visit.
    team::set_battler(global, 0, team::Who::Creature(slot));
    global.Screen = label::kBattleTrain;
    go(stem::kBattleQuick);
}

void PartySelect::open_profile(int64_t slot) {
    // The party list in this cell gives way to a single slot number.
    global.selected()[0].set(slot);
    go(stem::kInfoParty);
}

void PartySelect::open_records(int64_t slot) {
    global.Screen = label::kRecordParty;
    global.selected()[0].set(slot);
    go(stem::kRecordProfile);
}

void PartySelect::cancel() { back_by(caller_row(kCallers)); }

}  // namespace nubra
