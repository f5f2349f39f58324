/*
 * Runs the walk from the outing's record. A repeating timer calls tick, and when venture::step
 * returns true the record moves on, the figures are placed again and act decides by the kind of
 * zone: walk on, hand over to another screen or end the venture. A second timer only swaps the
 * walkers' poses.
 */
#include "scenes/venture/venture.hpp"

#include "core/random.hpp"
#include "game/venture.hpp"

namespace nubra {

void Venture::enter() {
    venture::generate(global);
    landscape_ = &add_landscape();
    leader_ = add_figure(venture::leader(global), 0, "Leader");
    partner_ = add_figure(venture::partner(global), 0, "Partner");
    leader_->flip_h = true;
    partner_->flip_h = true;
    partner_->visible = venture::partner_can_fight(global);
    update();

    // The sound depends on the screen just left, so this is asked before enter_as names the walk
    // itself.
    if (came_from({label::kWorldReady, label::kVentureBattle}))
        shell.beeper_select();
    else if (came_from({label::kVentureItem}))
        shell.beeper_pickup();
    else if (came_from({label::kVentureMenu, label::kVentureQuit, label::kVentureEncounter}))
        shell.beeper_cancel();

    // A record that is already set up keeps its lists when the player returns from a menu or a
    // fight.
    if (!OutingView(global).set_up().b()) venture::initialise_lists(global, rng());
    enter_as(label::kVenture);
    OutingView(global).recruitable().set(false);
    venture::recheck_invaders(global);
    start_steps();
    act();
}

void Venture::input(const engine::InputEvent& ev) {
    // Neither names this screen: the menu and the question find the walk's name.
    if (ev.pressed(engine::Action::Accept))
        go(stem::kVentureMenu);
    else if (ev.pressed(engine::Action::Cancel))
        go(stem::kVentureQuit);
}

void Venture::update() {
    // All positions follow from the zone alone, so this may be called at any time and as often as
    // needed.
    const int64_t zone = OutingView(global).zone().i();
    landscape_->x = venture::landscape_x(zone);
    leader_->x = venture::leader_x(zone);
    partner_->x = venture::partner_x(zone);
}

void Venture::start_steps() {
    // A pending timer is kept; a second one beside it would step the walk twice as fast.
    if (!timer_pending(steps_)) steps_ = every(venture::kStepPeriod, [this] { tick(); });
}

void Venture::stop_steps() { cancel(steps_); }

void Venture::tick() {
    if (!venture::step(global)) return;
    venture::progress(global);
    update();
    act();
}

void Venture::walk() {
    // Keeps a running pose timer, and starts none once the last zone is reached.
    if (timer_pending(walking_) || OutingView(global).zone().i() >= venture::kZones) return;
    walking_ = every(0.5, [this] {
        stride_ = !stride_;
        leader_->pose(stride_ ? 1 : 0);
        partner_->pose(stride_ ? 1 : 0);
    });
}

void Venture::act() {
    // Runs on entry as well as after a step. A zone still marked as holding something is therefore
    // drawn again on return; the encounter screen marks its own zone Empty.
    switch (venture::zone_kind(global)) {
        case venture::ZoneKind::Empty: walk(); break;
        case venture::ZoneKind::Encounter:
            // The steps rest while the encounter is drawn and start again only if nobody is met.
            stop_steps();
            if (venture::draw_encounter(global, rng()) == venture::Meeting::Met) {
                go(stem::kVentureEncounter);
                return;
            }
            start_steps();
            walk();
            break;
        case venture::ZoneKind::Item:
            if (venture::draw_item(global, rng())) {
                go(stem::kVentureItem);
                return;
            }
            walk();
            break;
        case venture::ZoneKind::Ending: ending(); break;
        case venture::ZoneKind::Other: break;
    }
}

// The last zone, run again on every entry until the venture ends.
void Venture::ending() {
    // Both timers stop, so that neither a step nor a pose change falls into the wait below.
    stop_steps();
    cancel(walking_);
    OutingView(global).zone().set(venture::kZones);
    update();
    leader_->pose(2);
    partner_->pose(2);
    // The outcome is named at once, so that the menu and the question opened during
    // the wait find it.
    global.Screen = venture::finish_kind(global);
    // If generate_boss returns true the boss comes before the finish, otherwise the finish follows
    // directly.
    after(1, [this] {
        if (venture::generate_boss(global, rng()))
            go(stem::kVentureBoss);
        else
            go(stem::kVentureFinish);
    });
}

}  // namespace nubra
