// The alternate evolution at the special place: the stones first (2 seconds,
// with the find beep) unless the player comes back from the question, then the
// targets of the creature's line.
#pragma once

#include "scenes/town/evolve_choice.hpp"

namespace nubra {

class SpecialEotl : public EvolveChoice {
public:
    using EvolveChoice::EvolveChoice;
    void enter() override;

protected:
    std::string_view question() const override { return stem::kEotlYn; }
    void back() override;

private:
    void open();
    engine::Sprite* cutaway_ = nullptr;
};

}  // namespace nubra
