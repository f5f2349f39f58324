// One outing member as the side screens show it: the creature's picture in a pose
// of its gender row, its nickname, the OK/NG mark and its energy bar.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "game/creature_view.hpp"
#include "game/narrow_label.hpp"

namespace nubra {

class Global;
class Value;

// A bar of the outing's pictures: `value` of `max`, in the frames of
// res/screen/outing_bar.png (0 empty .. kFrames - 1 full; a sliver shows).
class OutingBar {
public:
    static constexpr int kFrames = 51;
    static constexpr int kWidth = 64, kHeight = 8;
    OutingBar(engine::Node& root, const char* name, double x, double y);
    void show(double value, double max);
    static int frame_for(double value, double max);
    engine::Sprite& sprite() { return *bar_; }

private:
    engine::Sprite* bar_;
};

class MemberCard {
public:
    static constexpr double kCreatureX = 90, kCreatureY = 52, kNameY = 74, kMarkX = 128, kMarkY = 30;
    static constexpr double kBarX = 84, kBarY = 90, kCaptionX = 30;

    // The card's nodes under `root`, their names starting with `prefix`.
    MemberCard(engine::Node& root, Global& global, const char* prefix);

    // `member` (Leader or Partner of an outing) in pose `pose`, its bar at its energy.
    void show(const Ref& member, int pose);
    // The creature's pose, the energy bar.
    void pose(int pose);
    void energy(double energy);
    // Only the note `text` in the card's place: no picture, no bar (the mark stays).
    void note(const std::string& text);

    Figure& creature() { return *creature_; }

private:
    Global& global_;
    Figure* creature_;
    NarrowLabel* name_;
    engine::Sprite* mark_;
    engine::Label* caption_;
    OutingBar bar_;
};

}  // namespace nubra
