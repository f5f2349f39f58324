// A leader and a partner from the keeper (position 0) and the party creatures
// (positions 1..N, in slot order), for a melee or a venture. Two chosen, accept on
// a chosen one sets them: the first leads, the second partners; a pair with an NG
// member is shown as such and refused. It keeps its caller's name in
// global.Screen and acts by it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/screen.hpp"
#include "game/team.hpp"
#include "scenes/battle/team_card.hpp"

namespace nubra {

class MultiSelect : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // Who opens the picker: where the pair goes, and the way back.
    struct Caller {
        std::string_view caller;
        bool melee;                 // a melee's record is made anew before the pair is written
        std::string_view set_name;  // written as the pair sets off; empty keeps the caller's
        std::string_view set_to;
        std::string_view back_name;  // written on the way back; empty keeps the caller's
        bool back_drops;             // the way back drops the venture and the selection cells
        std::string_view back_to;
    };
    static const Caller kCallers[];

    // The screen picture's frames: choosing, then two chosen, ready or NG.
    enum Frame { kChoosing = 0, kReady = 1, kLeaderNg = 2, kPartnerNg = 3, kBothNg = 4 };
    Frame pair_frame();

    team::Who who(int64_t position) const;
    int chosen_place(int64_t position) const;  // 0, 1, or -1 when not chosen
    void redraw();
    void accept();
    void cancel();
    void confirm();
    std::vector<int64_t> slots_;   // the listed party slots
    std::vector<int64_t> chosen_;  // positions, in the order chosen
    std::unique_ptr<TeamCard> card_;
};

}  // namespace nubra
