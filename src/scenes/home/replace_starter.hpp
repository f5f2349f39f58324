// The replacement chooser: a new starter once the whole party has died, from the
// list `starters`. It cannot be left without a choice; the naming screen names
// and builds the chosen starter.
#pragma once

#include "scenes/new/species_chooser.hpp"

namespace nubra {

class ReplaceStarter : public SpeciesChooser {
public:
    explicit ReplaceStarter(Game& g) : SpeciesChooser(g, {"starters", label::kReplaceStarter, false, false}) {}

protected:
    void entry() override;
    void back() override;
    void record() override;
};

}  // namespace nubra
