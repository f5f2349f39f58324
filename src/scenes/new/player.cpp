#include "scenes/new/player.hpp"

namespace nubra {

void Player::entry() {
    if (came_from({label::kVersion})) {
        global.Select = 0;
        shell.beeper_accept();
    } else if (came_from({label::kNickname})) {
        shell.beeper_cancel();  // back from the name: the cursor stays on the species chosen before
    } else {
        global.Select = 0;
    }
}

void Player::back() { go(stem::kVersion); }

void Player::record() {
    const Keeper keeper(global);
    keeper.species().set(entry_id());
    keeper.gender().set(gender_shown());
    keeper.alt().set(colour_shown());
    clear_cells();
    shell.change_sheet();
    go(stem::kNickname);
}

}  // namespace nubra
