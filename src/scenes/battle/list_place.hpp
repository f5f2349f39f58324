// Where the battle menu's lists (the tourneys, the raids) stand: "n/N" centred on
// its line and the list arrows, bobbing between the ends.
#pragma once

#include <cstdint>

#include "engine/node.hpp"

namespace nubra {

class ListPlace {
public:
    // Adds "Position" on line `y`, then "Arrows" and "ArrowsAnim", under `root`.
    ListPlace(engine::Node& root, double y);
    // Entry `at` (from 0) of `count`; all of it hidden unless `shown`.
    void show(int64_t at, int64_t count, bool shown = true);

private:
    engine::Label* position_ = nullptr;
    engine::Sprite* arrows_ = nullptr;
    engine::Sprite* bobbing_ = nullptr;
};

}  // namespace nubra
