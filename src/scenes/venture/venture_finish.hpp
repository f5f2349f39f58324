// The end of a venture: the held items back, the tour counted, the members'
// shares, the outcome with a quest's pay and the rank-up, the time it all took and
// the keeper's fatigue; then home. The outcome is the name the walk (or the fight
// that ended it) left.
#pragma once

#include "scenes/outing/outing_finish.hpp"

namespace nubra {

class VentureFinish : public OutingFinish {
public:
    using OutingFinish::OutingFinish;
    void enter() override;
};

}  // namespace nubra
