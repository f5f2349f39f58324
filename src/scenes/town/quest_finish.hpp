// A delivered quest is paid: the active creature (or the keeper, with no
// creature active) cheers, the rank-up follows when there is one, then home.
// Keys change nothing while it plays.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class QuestFinish : public Screen {
public:
    using Screen::Screen;
    void enter() override;

    static constexpr int kRankUpFrame = 3;

private:
    Figure* cheer_ = nullptr;
};

}  // namespace nubra
