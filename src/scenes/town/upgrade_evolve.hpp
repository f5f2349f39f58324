// The paid upgrade of the special store: the targets of the doll line.
#pragma once

#include "scenes/town/evolve_choice.hpp"

namespace nubra {

class UpgradeEvolve : public EvolveChoice {
public:
    using EvolveChoice::EvolveChoice;
    void enter() override;

protected:
    std::string_view question() const override { return stem::kUpgradeYn; }
    void back() override;
};

}  // namespace nubra
