// A held quest's three pages: its target, its details (area, rank, days left,
// faction) and its client with the pay. Left and right turn the pages.
#pragma once

#include "game/narrow_label.hpp"
#include "game/screen.hpp"

namespace nubra {

class QuestStatus : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    static constexpr int kPages = 3;  // target, details, client

private:
    void fill(const Value& quest);
    void show_page();
    engine::Node* pages_[kPages] = {};
};

}  // namespace nubra
