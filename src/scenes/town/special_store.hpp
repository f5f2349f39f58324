// The special place's store: the depot shop, the adoption tray and the upgrade
// counter, which serves only an available creature of the doll line.
#pragma once

#include "scenes/town/counter.hpp"

namespace nubra {

class SpecialStore : public Counter {
public:
    using Counter::Counter;
    void enter() override;

protected:
    void pick(int64_t choice) override;
};

}  // namespace nubra
