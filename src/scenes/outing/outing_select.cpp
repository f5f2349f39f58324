/*
 * Shows leader and partner side by side and lets the player pick one. The mode is settled once on
 * entry, from the outing kind and, in a venture, from the caller's name; it then decides the
 * heading, the poses, what Cancel does and where a pick leads. A picked partner is first made
 * leader, so the later steps deal with the leader alone.
 */
#include "scenes/outing/outing_select.hpp"

#include <string>

#include "core/console.hpp"
#include "game/narrow_label.hpp"
#include "game/outing.hpp"
#include "game/outing_view.hpp"

namespace nubra {

namespace {

// Ties the name of the screen that opened this one to a venture mode.
struct Caller {
    std::string_view caller;
    OutingSelect::Mode mode;
};
constexpr Caller kVentureCallers[] = {{label::kVentureEncounter, OutingSelect::Mode::Encounter},
                                      {label::kVentureBoss, OutingSelect::Mode::Boss},
                                      {label::kVentureMenu, OutingSelect::Mode::Switch}};

}  // namespace

void OutingSelect::enter() {
    if (kind_.venture) {
        const Caller* c = caller_row(kVentureCallers);
        if (!c)
            console().err("The choice of who fights was opened from \"" + global.Screen +
                          "\"; it only switches the leader");
        // An unlisted caller is reported and treated as a switch, the one mode that starts no
        // fight.
        mode_ = c ? c->mode : Mode::Switch;
    } else {
        mode_ = Mode::Melee;
        shell.beeper_accept();
    }
    global.Select = 0;
    // The question is the picture's heading: frame 0 who leads, 1 who fights.
    show_picture("res/screen/outing_select.png", 2).frame = mode_ == Mode::Switch ? 0 : 1;

    const char* roles[2] = {"Leader", "Partner"};
    for (int i = 0; i < 2; ++i) {
        const Ref m = OutingView(global).member(i == 1);
        // Energy affects the pose in an encounter; in the other modes both stand in pose 0.
        const int pose = mode_ == Mode::Encounter ? outing::choice_pose(OutingView::energy(m).r()) : 0;
        auto& s = root().add<Figure>(Look::of(m), pose);
        s.name = roles[i];
        s.centered = true;
        s.x = kBoxX[i];
        s.y = kCreatureY;
        s.flip_h = i == 0;  // the two face each other
        auto& name = root().add<NarrowLabel>();
        name.name = std::string(roles[i]) + "Name";
        name.color = kInk;
        name.max_chars = 11;
        name.text = outing::nickname(global, m);
        name.y = kNameY;
        name.centre_on(kBoxX[i]);
        // The bar object is a mere handle and may go out of scope here, because its sprite belongs
        // to the root. Half the bar's width is taken off to centre it: the leader's starts at 52 -
        // 32 = 20, the partner's at 128 - 32 = 96.
        OutingBar bar(root(), (std::string(roles[i]) + "Bar").c_str(), kBoxX[i] - OutingBar::kWidth / 2.0, kBarY);
        bar.show(OutingView::energy(m).r(), 100);
    }
    selector_ = &root().add<engine::Sprite>("res/screen/outing_selector.png", 3, 1);
    selector_->name = "Selector";
    // The selector's frame is the cursor plus one: 1 for the leader at Select 0, 2 for the partner
    // at Select 1. Input must change both together.
    selector_->frame = 1;
}

void OutingSelect::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Left) && global.Select == 1) {
        global.Select = 0;
        selector_->frame = 1;
        shell.beeper_select();
    } else if (ev.pressed(Action::Right) && global.Select == 0) {
        global.Select = 1;
        selector_->frame = 2;
        shell.beeper_select();
    } else if (ev.pressed(Action::Accept)) {
        pick(global.Select);
    } else if (ev.pressed(Action::Cancel)) {
        // A switch leaves its own name in global.Screen before going back to the menu; an
        // encounter returns to the venture without setting one.
        switch (mode_) {
            case Mode::Melee: break;  // the fight is on: someone must take it
            case Mode::Encounter: go(stem::kVenture); break;
            case Mode::Boss: shell.beeper_cancel(); break;
            case Mode::Switch:
                global.Screen = label::kVentureSwitch;
                go(stem::kVentureMenu);
                break;
        }
    }
}

void OutingSelect::pick(int64_t who) {
    if (who == 1) {
        // A partner that has fallen neither fights nor leads.
        if (!outing::partner_can_fight(global)) return shell.beeper_cancel();
        // Must come before fight(), which sends whoever is leader into battle. Picking the leader,
        // entry 0, needs no exchange.
        outing::exchange(global);
    }
    if (mode_ == Mode::Switch) return go(stem::kVenture);
    fight();
}

void OutingSelect::fight() {
    // The battler is filled and the mode's name set before the quick battle opens, so that both
    // are in place when it starts.
    outing::leader_to_battler(global);
    global.Screen = mode_ == Mode::Melee  ? label::kBattleMelee
                    : mode_ == Mode::Boss ? label::kVentureBoss
                                          : label::kVentureBattle;
    go(stem::kBattleQuick);
}

}  // namespace nubra
