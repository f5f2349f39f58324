/*
 * Runs the quest board, where offers are numbered from 1 while the cursor in global.Select counts
 * from 0, so show and Accept both add one. Accept puts the offer number in Selected[0] and leaves;
 * when the player comes back under the name kQuestOk, enter reads that cell to know which offer to
 * replace.
 */
#include "scenes/town/hub_quest.hpp"

#include "game/quests.hpp"

namespace nubra {

void HubQuest::enter() {
    if (came_from({label::kQuestOk})) {
        shell.beeper_pickup();
        // The offer just taken makes way for a new one.
        Ref n = global.selected()[0];
        // A cell that holds no number becomes 0, which lies outside the offer numbers 1 to
        // kOffers.
        quests::generate_offer(global, n.is_number() ? n.i() : 0);
    } else {
        entry_beep({label::kTravelHome, label::kPlayQuest}, {label::kQuestAccept});
    }
    enter_as(label::kHubQuest);
    show_picture("res/screen/hub_quest.png", 1);
    card_ = std::make_unique<QuestCard>(
        root(), global,
        QuestCard::Layout{
            .kind_x = 16, .kind_y = 29, .target_y = 88, .position_y = 108, .rank = true, .rank_x = 126, .rank_y = 44});
    show();
}

void HubQuest::show() { card_->show(quests::offer(global, global.Select + 1), global.Select, quests::kOffers); }

void HubQuest::move(int64_t by) {
    const int64_t to = global.Select + by;
    if (to < 0 || to >= quests::kOffers) return shell.beeper_cancel();
    global.Select = to;
    show();
    shell.beeper_select();
}

void HubQuest::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Left) || ev.pressed(Action::Up)) {
        move(-1);
    } else if (ev.pressed(Action::Right) || ev.pressed(Action::Down)) {
        move(1);
    } else if (ev.pressed(Action::Accept)) {
        if (quests::free_slot(global) == 0) return shell.beeper_cancel();
        global.selected()[0].set(Value(global.Select + 1));
        go(stem::kQuestAccept);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kTravelHome);
    }
}

}  // namespace nubra
