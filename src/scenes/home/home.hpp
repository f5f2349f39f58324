// The creature's home: shows the active creature living through its behaviour
// loop while the clock runs and its needs decay; the icon row opens the home menus.
#pragma once

#include <utility>
#include <vector>

#include "game/home_life.hpp"
#include "scenes/home/home_hub.hpp"

namespace nubra {

class Home : public HomeHub {
public:
    using HomeHub::HomeHub;
    void enter() override;
    void input(const engine::InputEvent& ev) override;
    void frame(double dt) override;
    // A frame only while a pick waits for one: the routines run on timers.
    bool wants_frame() const override { return pick_pending_; }
    // One clock period: the minute, the clock labels and the keeper's roll (public
    // for the benchmark that runs the clock's road alone).
    void clock_tick();

    // Where the creature stands when the screen opens.
    static constexpr double kHomeX = 87;
    static constexpr double kHomeY = 76;

private:
    Creature me();
    void build();
    void show_bars();
    void update_time();
    void decay_tick();

    // The behaviour loop.
    void play_status();
    void restart_loop();
    void stop_routine();
    void play_state(int routine);
    void pick_next_frame() { pick_pending_ = true; }
    // Shows frame `pose` of the creature's gender row.
    void pose(int64_t pose);
    // Poses held for a while each, then the next pick.
    void run_poses(const std::vector<std::pair<int64_t, double>>& poses);
    void sleep_step();
    void grave_step();
    void walk();
    void step_by(double dx);

    home::ActiveView view_;
    Figure* creature_ = nullptr;
    engine::Sprite* status_ = nullptr;
    engine::Sprite* status2_ = nullptr;
    engine::Sprite* watching_ = nullptr;
    engine::Bar* hunger_ = nullptr;
    engine::Bar* energy_ = nullptr;
    engine::TimerId routine_seq_ = 0;
    engine::TimerId routine_wait_ = 0;
    bool pick_pending_ = false;
    Trail keeper_at_home_{"Player", "isAvailable"};  // read every clock minute
};

}  // namespace nubra
