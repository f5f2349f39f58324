/*
 * Decides on entry whether the remedy works, then lets a timed sequence show it being handed over
 * and reveal the result. The sequence and the player's press share one ending, which passes the
 * dressing time and returns to the opener.
 */
#include "scenes/care/care_cure.hpp"

#include "core/random.hpp"
#include "game/care.hpp"
#include "game/pictures.hpp"

namespace nubra {

void CareCure::enter() {
    // Saved before the check below, because leaving without a creature needs it too.
    opener_ = global.Screen;
    slot_ = find_active("Remedy");
    if (slot_ < 0) {
        leave();
        return;
    }
    show_creature();
    pose(14);
    remedy_ = &root().add<engine::Sprite>(item_picture(care::kRemedyItem), 3, 1);
    remedy_->name = "Remedy";
    remedy_->centered = true;
    remedy_->x = kCreatureX - 36;
    remedy_->y = kCreatureY;
    add_marker();

    const int64_t status = Creature(me()).status().i();
    // Statuses 3 and 4 are injuries; any other status is shown as an illness.
    injury_ = status == 3 || status == 4;
    show_marker(injury_ ? "Injured" : "Ill");
    size_ = global.table("species").cell(Creature(me()).species().i(), "Size").i();
    heals_ = care::cure_succeeds(size_, rng());

    shell.beeper_find();
    auto seq = sequence();
    // Three steps of 3 towards the creature take the remedy from x 54 to 63 in 1.5 seconds; the
    // result follows one second later.
    for (int step = 0; step < 3; ++step) seq.then([this] { remedy_->x += 3; }).wait(.5);
    seq.then([this] {
        remedy_->visible = false;
        pose(4);
    });
    seq.wait(1).then([this] { result(); }).wait(2).then([this] { ending(); });
    seq_ = seq.start();
}

void CareCure::input(const engine::InputEvent& ev) {
    if (ev.pressed(engine::Action::Accept) || ev.pressed(engine::Action::Cancel)) ending();
}

void CareCure::result() {
    if (heals_) {
        shell.beeper_win();
        marker_->visible = false;
        pose(2);
        Creature(me()).status().set(Value(0));
        Creature(me()).actionable().set(Value(true));
    } else {
        shell.beeper_lose();
        pose(7);
    }
}

// Runs once, at the end of the wait or at the first press.
void CareCure::ending() {
    // With no slot, enter() has already left, so a late press must not leave again.
    if (ending_ || slot_ < 0) return;
    ending_ = true;
    cancel_sequence(seq_);
    // An injury at size 3 skips 15; an illness skips nothing.
    if (injury_ && size_ > 0) global.skip_time(5 * size_);
    leave();
}

// The remedy is handed over by the care list or the stock.
void CareCure::leave() {
    static constexpr Opener kOpeners[] = {
        {label::kGearCare, label::kGear, stem::kGearCare},
        {label::kStockMenu, {}, stem::kGearItem},
    };
    return_to_opener(opener_, "Remedy given", kOpeners);
}

}  // namespace nubra
