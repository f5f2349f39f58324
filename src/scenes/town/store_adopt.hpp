// The adoption tray of the special store: its five offers one at a time, with
// the creature, its gender, its species' name and its price. Accept hands the
// offer and its price to the adoption confirmation.
#pragma once

#include <memory>

#include "game/narrow_label.hpp"
#include "game/screen.hpp"
#include "scenes/town/goods_card.hpp"

namespace nubra {

class StoreAdopt : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void show();
    std::unique_ptr<ListArrows> arrows_;
    Figure* creature_ = nullptr;
    engine::Sprite* gender_ = nullptr;
    NarrowLabel* name_ = nullptr;
    engine::Label* price_ = nullptr;
};

}  // namespace nubra
