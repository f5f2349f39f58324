/*
 * Lets the player step through the quests already taken. enter calls quest_assembly, then copies
 * the slot numbers from Selected[0] into slots_. From then on global.Select is an index into
 * slots_, not a slot number, and show and Accept turn it into the slot.
 */
#include "scenes/town/quest_list.hpp"

#include "game/quests.hpp"

namespace nubra {

void QuestList::enter() {
    quests::quest_assembly(global);
    // The copy is needed because Accept overwrites Selected[0] with a single slot number.
    for (const Value& s : global.selected()[0].list()) slots_.push_back(s.i());
    if (!entry_beep({}, {label::kQuestMenu})) shell.beeper_accept();
    enter_as(label::kQuestList);
    show_picture("res/screen/quest_list.png", 1);
    card_ = std::make_unique<QuestCard>(
        root(), global, QuestCard::Layout{.kind_x = 58, .kind_y = 30, .target_y = 88, .position_y = 108});
    show();
}

void QuestList::show() {
    if (slots_.empty()) return card_->show_empty("No quests");
    const int64_t n = int64_t(slots_.size());
    // With slots 2 and 5 taken, Select 1 shows slot 5 as 2/2.
    card_->show(quests::held(global, slots_[size_t(global.Select)]), global.Select, n);
}

void QuestList::move(int64_t by) {
    const int64_t to = global.Select + by;
    if (to < 0 || to >= int64_t(slots_.size())) return shell.beeper_cancel();
    global.Select = to;
    show();
    shell.beeper_select();
}

void QuestList::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Left)) {
        move(-1);
    } else if (ev.pressed(Action::Right)) {
        move(1);
    } else if (ev.pressed(Action::Accept)) {
        if (slots_.empty()) return shell.beeper_cancel();
        global.selected()[0].set(Value(slots_[size_t(global.Select)]));
        go(stem::kQuestMenu);
    } else if (ev.pressed(Action::Cancel)) {
        go(stem::kPlayQuest);
    }
}

}  // namespace nubra
