/*
 * Checks a care request in stages before anything is spent: an active and available creature, a
 * need that fits the entry, enough supply, and last the obedience roll. A failed check only beeps,
 * while a failed roll leads to the refusal screen. Only a request that passes them all takes the
 * supply and opens the meal or the cure.
 */
#include "scenes/care/gear_care.hpp"

#include "game/care.hpp"
#include "game/home_life.hpp"

namespace nubra {

namespace {

constexpr const char* kSupplies[] = {"Food", "Drug", "Gauze"};

// Takes `n` from a supply, keeping a whole count whole.
void spend(Ref supply, int64_t n) {
    // A whole 7 less 2 stays a whole 5, while 7.5 less 2 becomes 5.5.
    if (supply.get().is_int())
        supply.add(-n);
    else
        supply.addr(-double(n));
}

}  // namespace

void GearCare::enter() {
    if (came_from({label::kGear})) shell.beeper_accept();
    enter_as(label::kGearCare);
    show_list("res/screen/gear_care.png", 3);
    own_ = &text("", 12, 110);
    own_->name = "Own";
    show_supply();
}

void GearCare::show_supply() {
    // Keeps the cursor within the three entries of kSupplies.
    if (global.Select < 0 || global.Select > 2) return;
    own_->text = "Own: " + care::number_text(currency(global, kSupplies[global.Select]).r());
}

void GearCare::input(const engine::InputEvent& ev) {
    if (list_buttons(ev)) {
        // The cursor may have moved to another supply, so the amount is read again.
        show_supply();
        return;
    }
    if (ev.pressed(engine::Action::Accept))
        accept();
    else if (ev.pressed(engine::Action::Cancel))
        go(stem::kGear);
}

void GearCare::accept() {
    const int64_t slot = home::active_slot(global);
    if (slot < 0) return shell.beeper_cancel();
    const Creature c(global, slot);
    if (!c.available().b()) return shell.beeper_cancel();

    const int64_t status = c.status().i();
    const char* supply = nullptr;
    // One unit for medicine and gauze; the ration sets its own cost.
    int64_t cost = 1;
    std::string_view target = stem::kCareCure;
    switch (global.Select) {
        case 0:
            if (!c.actionable().b()) return shell.beeper_cancel();
            supply = "Food";
            cost = care::kRationCost;
            target = stem::kFeed;
            break;
        case 1:
            // Medicine answers statuses 1 and 2, gauze 3 and 4, so neither can be spent on the
            // other's condition.
            if (status != 1 && status != 2) return shell.beeper_cancel();
            supply = "Drug";
            break;
        case 2:
            if (status != 3 && status != 4) return shell.beeper_cancel();
            supply = "Gauze";
            break;
        default: return;
    }
    // The supply is checked before the roll, so a press without it never marks the creature.
    if (currency(global, supply).r() < double(cost)) return shell.beeper_cancel();
    // Rolled before the spending below, so a refusal costs no supply.
    if (!care::obedience_roll(global, c.record())) {
        global.Screen = label::kDutyReject;
        go(stem::kActiveRefuse);
        return;
    }
    // Only the meal needs to be told its item; the cure uses a fixed one.
    if (global.Select == 0) HandOff(global).item().set(Value(care::kRationItem));
    spend(currency(global, supply), cost);
    go(target);
}

}  // namespace nubra
