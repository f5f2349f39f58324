#include "scenes/town/special_tc.hpp"

namespace nubra {

void SpecialTc::enter() {
    open("res/screen/transfer_cutaway.png", "res/screen/special_tc.png", label::kSpecialTc,
         {label::kTcYn, label::kTcNickname});
}

void SpecialTc::pick(int64_t choice) {
    switch (choice) {
        case 0: go(stem::kTcYn); break;
        // The naming screen calls back by the name the counter leaves.
        case 1: go(stem::kNicknameGame); break;
        // Copying a creature is not a thing this counter does.
        case 2: shell.beeper_cancel(); break;
        default: break;
    }
}

}  // namespace nubra
