// Who leads: the keeper (entry 0) or the active creature (entry 1) leads a melee, a
// venture or a tourney; in training the keeper or a party creature is the
// opponent. It keeps its caller's name in global.Screen and acts by it.
#pragma once

#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class Playparty : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // The activities the leader choice serves.
    enum class Road { Melee, Venture, Tourney, Training, TrainingSolo, Unknown };
    // Who opens it: the activity, and the way back.
    struct Caller {
        std::string_view caller;
        Road road;
        std::string_view back_name;  // written on the way back; empty keeps the caller's
        bool back_drops;             // the way back drops the venture and the selection cells
        std::string_view back_to;
    };
    static const Caller kCallers[];

    void accept(int64_t entry);
    void cancel();
    Road road_ = Road::Unknown;
};

}  // namespace nubra
