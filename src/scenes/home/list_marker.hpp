// The marker of a list shown one entry at a time: arrows toward the entries on
// either side (bouncing while there are entries both ways) and the position "n/N".
#pragma once

#include <cstdint>

#include "engine/node.hpp"

namespace nubra {

class ListMarker {
public:
    // Adds the marker's nodes to `root`: "Select", "SelectAnim" and "Position",
    // the position ending at `right` on line `y`.
    void build(engine::Node& root, double right, double y);
    // Shows entry `at` (from 0) of `count`.
    void show(int64_t at, int64_t count);

private:
    engine::Sprite* arrows_ = nullptr;
    engine::Sprite* bounce_ = nullptr;
    engine::Label* position_ = nullptr;
    double right_ = 0;
};

}  // namespace nubra
