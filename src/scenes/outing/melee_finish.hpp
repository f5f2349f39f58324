// The end of a won melee: the held items back, the team cheering, the raid's
// reward and the rank-up, two hours on the clock and the keeper's fatigue; then
// home. No key is read.
#pragma once

#include "scenes/outing/outing_finish.hpp"

namespace nubra {

class MeleeFinish : public OutingFinish {
public:
    using OutingFinish::OutingFinish;
    void enter() override;
};

}  // namespace nubra
