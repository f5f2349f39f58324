// Who leads: the keeper (entry 0) or the active creature (entry 1) leads a melee, a
// venture or a tourney; in training the keeper or a party creature is the
// opponent. It keeps its caller's name in global.Screen and acts by it.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Playparty : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // The activities the leader choice serves, by the caller's name.
    enum class Road { Melee, Venture, Tourney, Training, TrainingSolo, Unknown };
    static Road road_of(const std::string& caller);

private:
    void accept(int64_t entry);
    void cancel();
    Road road_ = Road::Unknown;
};

}  // namespace nubra
