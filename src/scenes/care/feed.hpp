// The meal: the active creature eats the item handed over in Selected[1]. What the
// item does to its needs (and whether it makes it ill) happens at once; the item's
// flag, the time the meal takes and the caps come with the ending, which returns
// to the screen that opened this one.
#pragma once

#include <string>

#include "scenes/care/care_scene.hpp"

namespace nubra {

class Feed : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void ending();
    void finish();
    void leave();

    std::string opener_;
    int64_t item_ = -1;
    engine::Sprite* food_ = nullptr;
    engine::TimerId creature_seq_ = 0, food_seq_ = 0, end_timer_ = 0;
    bool ending_ = false;
};

}  // namespace nubra
