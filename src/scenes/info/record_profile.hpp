// The record pages of a party creature ("record_party", the slot in Selected[0])
// or of the keeper ("record_player"): battles, wins, tourneys, arenas and towers;
// then tasks, tours, games (a creature's only) and events.
#pragma once

#include "scenes/info/info_pages.hpp"

namespace nubra {

class RecordProfile : public InfoPages {
public:
    using InfoPages::InfoPages;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

    // The picture's frame of the second page for the keeper, who has no games row.
    static constexpr int kKeeperFrame = 2;

private:
    void turn_page();
    bool keeper_ = false;
};

}  // namespace nubra
