// The punch game: every accept is a punch counted on the power bar; when the
// punch timer runs out, 20 punches or more win. The creature then strikes the
// target, which is knocked flat on a win and stands on a loss.
#pragma once

#include "scenes/minigames/minigame.hpp"

namespace nubra {

class Punch : public Minigame {
public:
    explicit Punch(Game& g) : Minigame(g, training::Minigame::Punch, stem::kPlay) {}
    void enter() override;
    void frame(double dt) override;

    int64_t Score = 0;

private:
    void play_input(const engine::InputEvent& ev) override;
    void time_up();
    void show_power(int64_t score);

    engine::Sprite* bar_ = nullptr;
    engine::Bar* clock_ = nullptr;
    engine::Sprite* target_ = nullptr;
    engine::TimerId jab_ = 0;
    double left_ = 0;  // seconds before the punch timer fires, for the clock bar
};

}  // namespace nubra
