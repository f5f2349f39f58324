// The last step of a new game: the keeper beside its creatures. Accept builds the
// starting party, stamps and saves the new game and opens the home screen 3
// seconds later. It keeps the name of the screen it found.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class Ready : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void accept();
    engine::Sprite& creature_sprite(double x, int64_t species, int64_t form, int64_t gender);
    int64_t nature_frame(int64_t personality) const;

    engine::Sprite* left_ = nullptr;    // the keeper
    engine::Sprite* centre_ = nullptr;  // slot 1 of an imported pair
    engine::Sprite* right_ = nullptr;   // slot 1, or slot 2 of an imported pair
    bool accepted_ = false;
};

}  // namespace nubra
