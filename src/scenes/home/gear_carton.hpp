// The egg carton: the eggs collected on ventures, one at a time, each with the
// species it will hatch into; accept opens the egg's menu.
#pragma once

#include <vector>

#include "game/screen.hpp"
#include "scenes/home/list_marker.hpp"

namespace nubra {

class GearCarton : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show_egg();

    std::vector<int64_t> eggs_;  // occupied carton slots, ascending
    engine::Sprite* egg_ = nullptr;
    engine::Label* name_ = nullptr;
    ListMarker marker_;
};

}  // namespace nubra
