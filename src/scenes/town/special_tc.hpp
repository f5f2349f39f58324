// The special place's transfer counter: seal the active creature into a creature
// file, or call a sealed one back through the naming screen.
#pragma once

#include "scenes/town/counter.hpp"

namespace nubra {

class SpecialTc : public Counter {
public:
    using Counter::Counter;
    void enter() override;

protected:
    void pick(int64_t choice) override;
};

}  // namespace nubra
