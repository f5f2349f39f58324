// The last step of a new game: the keeper beside its creatures. Accept builds the
// starting party, stamps and saves the new game and opens the home screen 3
// seconds later. It keeps the name of the screen it found.
#pragma once

#include "game/creature_view.hpp"
#include "game/screen.hpp"

namespace nubra {

class Ready : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void accept();
    Figure& creature_sprite(double x, const Look& look);
    int64_t nature_frame(int64_t personality) const;

    Figure* left_ = nullptr;    // the keeper
    Figure* centre_ = nullptr;  // slot 1 of an imported pair
    Figure* right_ = nullptr;   // slot 1, or slot 2 of an imported pair
    bool accepted_ = false;
};

}  // namespace nubra
