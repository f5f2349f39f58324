// One entry of the creature pickers, shown one at a time: the creature's picture,
// its nickname, whether it may lead (OK or NG), its place in the chosen pair, the
// list arrows and the position "n/N".
#pragma once

#include <cstdint>
#include <memory>

#include "engine/node.hpp"
#include "game/list_arrows.hpp"
#include "game/narrow_label.hpp"
#include "game/team.hpp"

namespace nubra {

class Global;

class TeamCard {
public:
    // Builds the card's nodes under `root`.
    TeamCard(engine::Node& root, Global& global);

    // Shows `who`, entry `index` of entries 0 .. `last`; `chosen` is its place in
    // the chosen pair (0 leader, 1 partner) or -1.
    void show(team::Who who, int64_t index, int64_t last, int chosen);
    // No entry at all: only the note that the party is empty.
    void show_empty();

private:
    void arrows(int64_t index, int64_t last);
    Global& global_;
    Figure* creature_;
    NarrowLabel* name_;
    engine::Sprite* mark_;
    engine::Sprite* chosen_;
    std::unique_ptr<ListArrows> arrows_;
    engine::Label* position_;
    engine::Label* empty_;
};

}  // namespace nubra
