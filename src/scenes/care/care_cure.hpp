// The remedy: a medicine for an ill creature or a bandage for an injured one, which
// heals it or not by the size of its species; an injury takes time to dress.
#pragma once

#include <string>

#include "scenes/care/care_scene.hpp"

namespace nubra {

class CareCure : public CareScene {
public:
    using CareScene::CareScene;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void result();
    void ending();
    void leave();

    std::string opener_;
    bool injury_ = false;
    bool heals_ = false;
    int64_t size_ = 0;
    engine::Sprite* remedy_ = nullptr;
    engine::TimerId seq_ = 0;
    bool ending_ = false;
};

}  // namespace nubra
