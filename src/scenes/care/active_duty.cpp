/*
 * Judges the praise or scolding on entry, plays the animation for that verdict, and applies its
 * effects in the last step. The request arrives as the name the menu left in global.Screen. Every
 * way out goes home under the gear label.
 */
#include "scenes/care/active_duty.hpp"

namespace nubra {

using care::Discipline;

namespace {
// What the discipline menu asked for, by the name it left.
struct Order {
    std::string_view caller;
    bool praise;
};
constexpr Order kOrders[] = {{label::kDutyPraise, true}, {label::kDutyScold, false}};
}  // namespace

void ActiveDuty::enter() {
    slot_ = find_active("Discipline");
    const Order* order = caller_row(kOrders);
    // Without a creature or a known request nothing is played or changed.
    if (slot_ < 0 || !order) {
        global.Screen = label::kGear;
        go(stem::kHome);
        return;
    }
    show_creature();
    add_marker();
    // Kept in a member so that the effects applied at the end match the reaction that was shown.
    case_ = care::discipline_case(order->praise, me());

    auto seq = sequence();
    // The steps run after enter() has returned, so each captures its pose or direction by value;
    // only the helpers themselves hold `seq` by reference.
    auto frame_for = [&](int64_t n, double wait) { seq.then([this, n] { pose(n); }).wait(wait); };
    auto facing = [&](bool mirrored, double wait) { seq.then([this, mirrored] { mirror(mirrored); }).wait(wait); };
    switch (case_) {
        case Discipline::PraiseUnwarranted:
            shell.beeper_lose();
            for (int64_t n : {6, 4, 6, 4}) frame_for(n, .5);
            break;
        case Discipline::PraiseWarranted:
            shell.beeper_win();
            show_marker("Disciplinable");
            for (int64_t n : {2, 5, 2, 5}) frame_for(n, .5);
            // One more second on pose 2: four half-second poses and this make 3 seconds.
            frame_for(2, 1);
            break;
        case Discipline::ScoldUnwarranted:
            shell.beeper_lose();
            pose(4);
            seq.wait(.5);
            facing(false, .5);
            facing(true, .5);
            facing(false, .5);
            facing(true, 1);
            break;
        case Discipline::ScoldWarranted:
            shell.beeper_find();
            show_marker("Disciplinable");
            pose(6);
            facing(false, .5);
            facing(true, .5);
            facing(false, .5);
            facing(true, 1);
            break;
    }
    seq.then([this] { finish(); }).start();
}

void ActiveDuty::finish() {
    care::discipline(case_, me(), care::temper(global, me()));
    global.Screen = label::kGear;
    go(stem::kHome);
}

}  // namespace nubra
