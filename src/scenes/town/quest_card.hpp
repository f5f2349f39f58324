// One quest shown at a time, on the board and in the player's list: the quest
// kind's picture, its target line, its rank (on the board), the position "n/N"
// and the list arrows.
#pragma once

#include <cstdint>
#include <memory>

#include "core/value.hpp"
#include "engine/node.hpp"
#include "game/list_arrows.hpp"
#include "game/narrow_label.hpp"

namespace nubra {

class Global;

class QuestCard {
public:
    struct Layout {
        double kind_x, kind_y;  // top-left of the kind's picture (64 x 48)
        double target_y;        // the target line, centred on the screen
        double position_y;      // the position "n/N", centred on the screen
        bool rank = false;      // the rank shows, at rank_x, rank_y
        double rank_x = 0, rank_y = 0;
    };
    static constexpr int kKindW = 64, kKindH = 48;

    QuestCard(engine::Node& root, Global& global, const Layout& layout);

    // Shows `quest`, entry `index` of `count`.
    void show(const Value& quest, int64_t index, int64_t count);
    // No quest at all: only a note.
    void show_empty(const char* note);

private:
    Global& global_;
    Layout layout_;
    engine::Sprite* kind_;
    NarrowLabel* target_;
    engine::Label* rank_;
    engine::Label* position_;
    std::unique_ptr<ListArrows> arrows_;
};

}  // namespace nubra
