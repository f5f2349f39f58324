// The keeper's profile in three pages: portrait and types; level, experience and
// battles; village, rank, money and (in command mode) favour. Accept on the first
// page renames the keeper. It keeps its opener's name in global.Screen.
#pragma once

#include "scenes/info/info_pages.hpp"

namespace nubra {

class InfoProfilePlayer : public InfoPages {
public:
    using InfoPages::InfoPages;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // The picture's frame of the last page when the favour is shown.
    static constexpr int kFavourFrame = 3;

private:
    static const Caller kCallers[];

    void build();
    void turn_page();
    bool favour_ = false;
};

}  // namespace nubra
