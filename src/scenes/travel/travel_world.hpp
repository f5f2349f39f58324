// The world map: the areas open today, one at a time with its two lines; left and
// right step by one area, up and down jump by ten. Accept starts a venture there.
#pragma once

#include <vector>

#include "game/narrow_label.hpp"
#include "game/screen.hpp"

namespace nubra {

class TravelWorld : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void redraw();
    void move(int64_t by);
    std::vector<int64_t> areas_;
    NarrowLabel* label1_ = nullptr;
    NarrowLabel* label2_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    engine::Sprite* bobbing_ = nullptr;
};

}  // namespace nubra
