/*
 * Runs the active creature's home. enter finds the party slot, updates the record, builds the
 * figure, markers and bars, and starts the clock and decay timers; with no creature there it goes
 * to the keeper's home instead. From then on a loop drives the creature: play_status asks for a
 * routine, play_state acts it out, and the routine's end leads back to play_status, until death
 * opens another screen. routine_seq_, routine_wait_ and pick_pending_ hold what is outstanding,
 * and stop_routine clears them before each new pick.
 */
#include "scenes/home/home.hpp"

#include "core/console.hpp"
#include "core/random.hpp"
#include "scenes/home/home_icons.hpp"

namespace nubra {

using engine::Action;

namespace {
constexpr double kMarkerDx = 18, kMarkerDy = -18;
constexpr engine::Rgba kTrack{138, 156, 104, 255};
}  // namespace

// Depends on view_.Slot, so enter must fill view_ before the first call.
Creature Home::me() { return Creature(global, view_.Slot); }

void Home::enter() {
    int64_t slot = home::active_slot(global);
    if (slot < 0) {
        int64_t named = active_cell(global).i();
        // -1 means that no slot is named, which is no error; any other value here points at a slot
        // without a creature and is logged.
        if (named != -1)
            console().err("Active names party slot " + std::to_string(named) +
                          ", which holds no creature; showing the keeper's home");
        global.Screen = label::kHome;
        go(stem::kHomePlayer);
        return;
    }
    global.clear_selected();
    global.update_daytime();
    shell.icon_off();
    home_entry_beep();
    enter_as(label::kHome);

    view_ = home::active_view(global, slot);
    const Creature c = me();
    home::decay_equalizer(c.record());
    home::set_mood(c.record());
    build();

    // A period of zero or less leaves that timer off.
    if (double p = timer_period("ClockRate"); p > 0) every(p, [this] { clock_tick(); });
    if (double p = timer_period("RefreshRate"); p > 0) every(p, [this] { decay_tick(); });
    // The event timer has nothing to do on the creature's home.

    update_time();
    show_bars();
    // The sleep routine clears actionable; a creature found well on entry gets it back here, since
    // without it accept cannot open the duty menu.
    if (!c.actionable().b() && c.status().i() == home::kWell) {
        c.actionable().set(Value(true));
        c.available().set(Value(true));
    }
    if (home::level_up(c.core())) {
        shell.beeper_level();
        c.need("Mood").set(Value(c.need("Mood").r() + 20));
    }
    home::normalise_status(c.record());
    if (!Keeper(global).available().b()) watching_->frame = 1;
    play_status();
}

void Home::build() {
    build_clock();
    creature_ = &root().add<Figure>(Look{view_.Species, view_.Form, view_.Gender});
    creature_->name = "Creature";
    creature_->centered = true;
    creature_->x = kHomeX;
    creature_->y = kHomeY;
    // Each idle animation alternates poses 1 and 0 of one sheet row; row g starts at frame kPoses
    // * g, and play_state chooses the row from the creature's look.
    for (int g = 0; g < 2; ++g)
        creature_->animations["anim_species_idle_" + std::to_string(g)] = {{kPoses * g + 1, kPoses * g}, 3.0, false};

    status_ = &add_marker("Status");
    status_->x = kHomeX + kMarkerDx;
    status_->y = kHomeY + kMarkerDy;
    status2_ = &add_marker("Status2");
    status2_->x = kHomeX - kMarkerDx;
    status2_->y = kHomeY + kMarkerDy;

    watching_ = &root().add<IconSprite>(IconSprite::watching_icons());
    watching_->name = "Watching";
    watching_->x = 8;
    watching_->y = 115;

    auto bar = [&](const char* name, const char* tag, double y) {
        text(tag, 96, y - 2);
        auto& b = root().add<engine::Bar>();
        b.name = name;
        b.x = 106;
        b.y = y;
        b.w = 70;
        b.h = 4;
        b.max = home::kNeedCap;
        // A faint track keeps an empty bar visible: an exhausted or starving
        // creature shows a bar run dry, not a missing one.
        b.fg = kInk;
        b.bg = kTrack;
        return &b;
    };
    hunger_ = bar("Hunger", "H", 110);
    energy_ = bar("Energy", "E", 119);
}

void Home::show_bars() {
    hunger_->value = me().need("Hunger").r();
    energy_->value = me().need("Energy").r();
}

void Home::update_time() {
    show_time();
    global.player_mover();
    const Value* at_home = keeper_at_home_.find(global.Nubra);
    // An entry in keeper_at_home_ wins over the keeper's available flag, which is the fallback.
    // True shows frame 0, false frame 1.
    watching_->frame = (at_home ? at_home->b() : Keeper(global).available().b()) ? 0 : 1;
}

void Home::clock_tick() {
    global.advance_minute();
    update_time();
}

void Home::decay_tick() {
    home::DecayTick t = home::decay_event(global, view_);
    show_bars();
    // Falling asleep cuts the current routine short; otherwise it would play to its end before
    // sleep showed.
    if (t.fell_asleep) restart_loop();
}

void Home::input(const engine::InputEvent& ev) {
    if (ev.pressed(Action::Up) || ev.pressed(Action::Down)) {
        if (!focused) take_focus();
        return;
    }
    if (move_icon(ev)) return;
    if (ev.pressed(Action::Cancel)) {
        // The first cancel only gives up the icon focus; without focus, cancel opens the profile
        // of this creature's slot.
        if (focused) {
            drop_focus();
        } else {
            global.selected()[0].set(Value(view_.Slot));
            go(stem::kInfoProfile);
        }
    } else if (ev.pressed(Action::Accept)) {
        if (focused)
            open_icon();
        else if (me().actionable().b())
            go(stem::kHomemenuDuty);
    }
}

// Behaviour loop

void Home::frame(double) {
    // Putting a pick off to a frame keeps play_status and play_state from calling each other
    // without end when a routine has nothing to wait for.
    if (!pick_pending_) return;
    pick_pending_ = false;
    play_status();
}

void Home::stop_routine() {
    // A handle of 0 means nothing is running. Whatever is running must be cancelled, or its last
    // step would call play_status and start a second loop beside the new one.
    if (routine_seq_) cancel_sequence(routine_seq_);
    if (routine_wait_) cancel(routine_wait_);
    routine_seq_ = routine_wait_ = 0;
    pick_pending_ = false;
}

void Home::restart_loop() { play_status(); }

void Home::play_status() {
    stop_routine();
    home::Pick p = home::play_status(me().record(), rng());
    if (p.disciplinable && !status2_->visible) {
        status2_->visible = true;
        status2_->play("Disciplinable");
    }
    if (p.marker.empty()) {
        status_->visible = false;
        status_->stop();
    } else {
        status_->visible = true;
        // A marker that is already playing is left alone, so its animation does not jump back to
        // the start at each pick.
        if (status_->playing() != p.marker) status_->play(p.marker);
    }
    play_state(p.routine);
}

void Home::pose(int64_t n) {
    // The animation has to stop first, or it would go on changing frames over the fixed pose.
    creature_->stop();
    creature_->pose(int(n));
}

// Each pair is a pose and the seconds to hold it. kCheer, for one, holds pose 4 for 0.5 and pose 9
// for 1, so the next pick comes after 1.5 seconds.
void Home::run_poses(const std::vector<std::pair<int64_t, double>>& poses) {
    auto seq = sequence();
    for (const auto& [p, wait] : poses) seq.then([this, p = p] { pose(p); }).wait(wait);
    seq.then([this] { play_status(); });
    routine_seq_ = seq.start();
}

void Home::play_state(int routine) {
    switch (routine) {
        case home::routine::kIdle:
            if (rng().range(0, 19) != 0)
                creature_->play("anim_species_idle_" + std::to_string(creature_->look().row()));
            pick_next_frame();
            break;
        case home::routine::kNature:
        case home::routine::kMuse: run_poses({{view_.NatureFrame, 2}}); break;
        case home::routine::kBounce:
        case home::routine::kSadBounce:
        case home::routine::kWellBounce: run_poses({{0, .5}, {1, .5}, {0, .5}, {1, .5}}); break;
        case home::routine::kMoodFace: {
            int64_t face = home::mood_face(me().need("Mood").r());
            run_poses({{face, .5}, {0, .5}, {face, .5}, {0, .5}});
            break;
        }
        case home::routine::kSulk: run_poses({{9, .5}, {14, .5}, {9, .5}, {14, .5}}); break;
        case home::routine::kLookAround: run_poses({{3, .5}, {1, .5}, {3, .5}, {1, .5}}); break;
        case home::routine::kCheer: run_poses({{4, .5}, {9, 1}}); break;
        case home::routine::kAche: run_poses({{6, .5}, {15, .5}, {6, .5}, {15, .5}}); break;
        case home::routine::kReady: run_poses({{view_.ReadyFrame, 2}}); break;
        case home::routine::kMope: run_poses({{14, .5}, {7, .5}, {14, .5}, {7, .5}}); break;
        case home::routine::kDance: run_poses({{5, .5}, {3, .5}, {5, .5}, {3, .5}, {5, .5}, {3, .5}}); break;
        case home::routine::kRest: run_poses({{15, 4}}); break;
        case home::routine::kSleep:
            me().actionable().set(Value(false));
            sleep_step();
            break;
        case home::routine::kGraveInjury:
        case home::routine::kGraveIllness: grave_step(); break;
        case home::routine::kDeath: go(stem::kActiveDeath); break;
        case home::routine::kWalk: walk(); break;
        default: pick_next_frame(); break;
    }
}

// Looks again every 20 seconds while the creature sleeps with energy up to 199; at 200 it wakes,
// well and actionable. If the status has changed meanwhile, only a new pick is made. The handle is
// zeroed first because the wait that led here is spent.
void Home::sleep_step() {
    routine_wait_ = 0;
    const Creature c = me();
    // A creature that starves in its sleep is dying, not asleep: it leaves the
    // routine at once so that the next pick can take it on.
    bool asleep = c.status().i() == home::kAsleep;
    if (asleep && c.need("Energy").r() <= 199) {
        pose(15);
        routine_wait_ = after(20, [this] { sleep_step(); });
        return;
    }
    if (asleep) {
        c.status().set(Value(int64_t(home::kWell)));
        c.actionable().set(Value(true));
    }
    play_status();
}

// Holds pose 14 and checks the counter every 20 seconds. Nothing here lowers the counter; once it
// is no longer above 0, the creature becomes actionable and the loop goes on.
void Home::grave_step() {
    routine_wait_ = 0;
    const Creature c = me();
    if (c.status_counter().i() > 0) {
        pose(14);
        routine_wait_ = after(20, [this] { grave_step(); });
        return;
    }
    c.actionable().set(Value(true));
    play_status();
}

void Home::walk() {
    home::Walk w = home::plan_walk(creature_->x, rng());
    creature_->flip_h = w.direction > 0;
    // A plan without steps only turns the creature. Otherwise it takes two steps half a second
    // apart, moving 2 * kWalkStep in all.
    if (!w.steps) {
        pick_next_frame();
        return;
    }
    double dx = home::kWalkStep * w.direction;
    routine_seq_ = sequence()
                       .then([this, dx] {
                           step_by(dx);
                           pose(1);
                       })
                       .wait(.5)
                       .then([this, dx] {
                           step_by(dx);
                           pose(0);
                       })
                       .wait(.5)
                       .then([this] { play_status(); })
                       .start();
}

// Both markers move by the same amount, which keeps them 18 pixels to either side of the creature.
void Home::step_by(double dx) {
    creature_->x += dx;
    status_->x += dx;
    status2_->x += dx;
}

}  // namespace nubra
