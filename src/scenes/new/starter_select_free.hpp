// The starter chooser: the first party creature of a new game, from the list
// `starters`.
#pragma once

#include "scenes/new/species_chooser.hpp"

namespace nubra {

class StarterSelectFree : public SpeciesChooser {
public:
    explicit StarterSelectFree(Game& g) : SpeciesChooser(g, {"starters", label::kStarterSelect}) {}

protected:
    void entry() override;
    void back() override;
    void record() override;
};

}  // namespace nubra
