/*
 * Both hooks take row 0 as on and any other as off, set the device record, switch the shell to
 * match, then save.
 */
#include "scenes/front/sound_switch.hpp"

#include "game/game.hpp"
#include "game/save_view.hpp"

namespace nubra {

bool store_music(Game& g) {
    const bool on = g.global.Select == 0;
    Device(g.global).music().set(on);
    on ? g.shell.unmute_music() : g.shell.mute_music();
    g.global.save_core();
    return true;
}

bool store_effects(Game& g) {
    const bool on = g.global.Select == 0;
    Device(g.global).sfx().set(on);
    on ? g.shell.unmute_sfx() : g.shell.mute_sfx();
    g.global.save_core();
    return true;
}

}  // namespace nubra
