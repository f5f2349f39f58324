// The arrival of a creature called back: its core item opens in the keeper's
// hands and the creature steps out (5 seconds, no key is read); then two hours
// have passed and the home greets it. The naming screen has put it into the
// party, saved the slot and removed the very file it was read from.
#pragma once

#include "scenes/town/transfer_scene.hpp"

namespace nubra {

class ActiveCall : public TransferScene {
public:
    using TransferScene::TransferScene;
    void enter() override;
};

}  // namespace nubra
