// The brick game: a needle runs across the gauge; the first accept stops it, and
// it wins in the gauge's middle (frames 9..11 going right, 29..31 coming back).
// The creature strikes the brick, which breaks on a win and only shakes on a loss.
#pragma once

#include "scenes/minigames/minigame.hpp"

namespace nubra {

class Brick : public Minigame {
public:
    explicit Brick(Game& g) : Minigame(g, training::Minigame::Brick, stem::kPlay) {}
    void enter() override;

private:
    void play_input(const engine::InputEvent& ev) override;
    void strike();

    engine::Sprite* gauge_ = nullptr;
    engine::Sprite* brick_ = nullptr;
};

}  // namespace nubra
