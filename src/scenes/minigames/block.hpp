// The block game: the object blinks while it takes aim, settles high or low, and
// fires; up raises the shield and down lowers it until the outcome is decided, a
// second after the firing. The shield wins when it stands where the object is
// not coming: raised against a high shot, lowered against a low one.
#pragma once

#include "scenes/minigames/minigame.hpp"

namespace nubra {

class Block : public Minigame {
public:
    explicit Block(Game& g) : Minigame(g, training::Minigame::Block, stem::kGameTrain) {}
    void enter() override;

private:
    void play_input(const engine::InputEvent& ev) override;
    void fire();
    void settle();

    engine::Sprite* object_ = nullptr;
    engine::Sprite* shield_ = nullptr;
};

}  // namespace nubra
