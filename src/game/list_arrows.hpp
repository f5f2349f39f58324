// The arrows beside a list shown one entry at a time (res/screen/list_arrows.png):
// none for a lone entry, one at either end, and arrows both ways, bobbing, in
// between; and a list's place, those arrows with the entry's number "n/N".
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"

namespace nubra {

// The names of the arrows' two nodes, which the screens' tests look for.
struct ListArrowNames {
    std::string arrows = "arrows";
    std::string bobbing = "arrows_anim";
};

class ListArrows {
public:
    using Names = ListArrowNames;
    explicit ListArrows(engine::Node& root, const Names& names = {});
    // Entry `at` (from 0) of `count`.
    void show(int64_t at, int64_t count);
    // The arrows shown (as the last show left them) or hidden with their bobbing.
    void set_visible(bool on);

private:
    engine::Sprite* arrows_ = nullptr;
    engine::Sprite* bobbing_ = nullptr;
};

class ListPlace {
public:
    // "n/N" centred on `x` or ending at it, on line `y`, under the arrows' names.
    enum class Align { Centre, Right };
    ListPlace(engine::Node& root, double x, double y, Align align, const ListArrows::Names& names,
              const std::string& position_name = "Position");
    // Entry `at` (from 0) of `count` ("" for none); all of it hidden unless `shown`.
    void show(int64_t at, int64_t count, bool shown = true);

private:
    engine::Label* position_ = nullptr;
    ListArrows arrows_;
    double x_;
    Align align_;
};

}  // namespace nubra
