// The seal: the creature turns into its core item in the keeper's hands (7
// seconds, no key is read), then it leaves the party for its creature file, the
// slot is saved, and the home follows with the save beep. A seal that cannot be
// written changes nothing and returns to the transfer counter.
#pragma once

#include "scenes/town/transfer_scene.hpp"

namespace nubra {

class ActiveSeal : public TransferScene {
public:
    using TransferScene::TransferScene;
    void enter() override;

private:
    void finish();
};

}  // namespace nubra
