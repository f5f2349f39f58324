// The held-item screen: the active creature shows what it holds (a splash of two
// seconds), then offers to put it back into the pouch or leave it. The slot
// whose profile led here is given back in Selected[0] on the way out.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class ActiveItem : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr double kSplashSeconds = 2;

private:
    void end_splash();
    void put_back();
    void leave();
    Value slot_;  // the profile's slot
    bool splash_ = true;
    engine::Node* splash_nodes_ = nullptr;
    engine::Node* menu_nodes_ = nullptr;
};

}  // namespace nubra
