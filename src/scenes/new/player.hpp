// The keeper chooser: the player's own creature, from the list `players`.
#pragma once

#include "scenes/new/species_chooser.hpp"

namespace nubra {

class Player : public SpeciesChooser {
public:
    explicit Player(Game& g) : SpeciesChooser(g, {"players", label::kPlayer}) {}

protected:
    void entry() override;
    void back() override;
    void record() override;
};

}  // namespace nubra
