// The egg carton: the eggs collected on ventures, one at a time, each with the
// species it will hatch into; accept opens the egg's menu.
#pragma once

#include <memory>

#include <vector>

#include "game/list_arrows.hpp"
#include "game/screen.hpp"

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
    std::unique_ptr<ListPlace> marker_;
};

}  // namespace nubra
