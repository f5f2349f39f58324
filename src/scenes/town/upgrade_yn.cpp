/*
 * Takes the payment before the evolution starts: row 0 means yes, and a failed store::pay beeps
 * and leaves the question open.
 */
#include "scenes/town/upgrade_yn.hpp"

#include "game/evolution.hpp"
#include "game/shop.hpp"
#include "game/store.hpp"

namespace nubra {

void UpgradeYn::enter() {
    auto& own = text("Own" + shop::money_text(money(global).get()), 20, 100);
    own.name = "Own";
    shell.beeper_accept();
    enter_as(label::kUpgradeYn);
    show_list("res/screen/upgrade_yn.png", 2);
}

void UpgradeYn::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (list_buttons(ev)) return;
    if (ev.pressed(Action::Cancel)) {
        // Back on the choice without its cancel beep.
        global.Screen = label::kStoreUpgrade;
        return go(stem::kUpgradeEvolve);
    }
    if (!ev.pressed(Action::Accept)) return;
    // Screen still holds kUpgradeYn here, so the choice plays its cancel beep, unlike after the
    // cancel button.
    if (global.Select != 0) return go(stem::kUpgradeEvolve);
    if (!store::pay(global, Value(evolution::kUpgradePrice))) return shell.beeper_cancel();
    go(stem::kActiveEvolve);
}

}  // namespace nubra
