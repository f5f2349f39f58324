// After a won fight against a creature that can be recruited: a wild creature
// walks off and leaves an egg, an invader gives in; then the choice to take it or
// leave it. An invader taken is named into the party.
#pragma once

#include "scenes/venture/venture_scene.hpp"

namespace nubra {

class VentureRecruit : public VentureScene {
public:
    using VentureScene::VentureScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void wild();
    void invader();
    void advance();
    void choose(int64_t entry);

    engine::Sprite* landscape_ = nullptr;
    engine::Sprite* egg_ = nullptr;
    Figure* leader_ = nullptr;
    Figure* foe_ = nullptr;
    engine::TimerId splash_ = 0;
    bool menu_shown_ = false;
    bool done_ = false;
};

}  // namespace nubra
