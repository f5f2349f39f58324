/*
 * Describes the save, load, settings and quit screens as rows of one table, with small functions
 * for answers that must do something besides changing screen. Each row names its own stem, and the
 * .to of an answer or of .cancel names the stem that follows, so the rows form a tree below the
 * game menu: data leads to save and load, settings to sound and then to music and effects, quit to
 * its two questions. The skin chooser, the window size and the title reload are reached by stems
 * that belong to no row of this table.
 */
#include "scenes/menus.hpp"

#include "scenes/front/slot_recall.hpp"
#include "scenes/front/sound_switch.hpp"

namespace nubra {

namespace {

// A slot that could not be written keeps its old file and is not greeted as saved;
// the lifetime counters and tenure that changed in play go with the save.
bool save_game(Game& g) {
    // The team is written first and a failure returns at once, so the counters are not stored for
    // a save that did not happen.
    if (!g.global.save_team()) return false;
    g.global.save_core();
    return true;
}

// A slot gone or unreadable is refused: the game in play stays as it is.
bool reload_slot(Game& g) { return recall_slot(g.global, g.shell, g.global.SavePath); }

// The title shows the icons dark.
bool icons_off(Game& g) {
    // Nothing here reports a failure; the true is needed because an act gives its outcome as a
    // bool, as save_game and reload_slot do.
    g.shell.icon_off();
    return true;
}

}  // namespace

// The system menu, opened from the home's game menu.
const MenuTable& menu_menus() {
    // Labels tie the rows together. A child lists its parent's name under .accept of .beeps, and
    // the parent lists the child's under .cancel; an answer with its own .name, such as kSaveOk,
    // has that label in the parent's .save or .load. A label changed on one side must be changed
    // on the other. Keep .entries equal to the number of .accept answers. The first answer of
    // kQuitGame has no .to because hook::quit ends the program. Both music answers run
    // store_music, and both effects answers store_effects, so the choice has to reach them through
    // the game's state.
    static const MenuTable table = {
        // Data: save the game, or read the current slot back.
        {
            .stem = stem::kMenuData,
            .name = label::kData,
            .picture = "res/screen/menu_data.png",
            .entries = 2,
            .beeps = {.accept = {label::kMenuMenu},
                      .cancel = {label::kSave, label::kLoad},
                      .save = {label::kSaveOk},
                      .load = {label::kLoadOk}},
            .accept = {{.to = stem::kDataSave}, {.to = stem::kDataLoad}},
            .cancel = {.to = stem::kGamemenu},
        },
        {
            .stem = stem::kDataSave,
            .name = label::kSave,
            .picture = "res/screen/menu_save.png",
            .entries = 2,
            .beeps = {.accept = {label::kData}},
            .accept = {{.to = stem::kMenuData, .name = label::kSaveOk, .act = save_game}, {.to = stem::kMenuData}},
            .cancel = {.to = stem::kMenuData},
        },
        {
            .stem = stem::kDataLoad,
            .name = label::kLoad,
            .picture = "res/screen/menu_load.png",
            .entries = 2,
            .beeps = {.accept = {label::kData}},
            .accept = {{.to = stem::kMenuData, .name = label::kLoadOk, .act = reload_slot}, {.to = stem::kMenuData}},
            .cancel = {.to = stem::kMenuData},
        },
        // Settings: sound, shell skin, window size.
        {
            .stem = stem::kMenuSetup,
            .name = label::kMenuSetup,
            .picture = "res/screen/menu_setup.png",
            .entries = 3,
            .beeps = {.accept = {label::kMenuMenu}, .cancel = {label::kSound, label::kShell, label::kGameSize}},
            .accept = {{.to = stem::kSetupSound},
                       {.to = stem::kSetupShell},
                       {.to = stem::kSize, .guard = hook::window_sized}},
            .cancel = {.to = stem::kGamemenu},
        },
        {
            .stem = stem::kSetupSound,
            .name = label::kSound,
            .picture = "res/screen/setup_sound.png",
            .entries = 2,
            .beeps = {.accept = {label::kMenuSetup},
                      .cancel = {label::kBgm, label::kSfx},
                      .save = {label::kBgmOk, label::kSfxOk}},
            .accept = {{.to = stem::kSetupBgm}, {.to = stem::kSetupSfx}},
            .cancel = {.to = stem::kMenuSetup},
        },
        {
            .stem = stem::kSetupBgm,
            .name = label::kBgm,
            .picture = "res/screen/setup_bgm.png",
            .entries = 2,
            .beeps = {.accept = {label::kSound}},
            .accept = {{.to = stem::kSetupSound, .name = label::kBgmOk, .act = store_music},
                       {.to = stem::kSetupSound, .name = label::kBgmOk, .act = store_music}},
            .cancel = {.to = stem::kSetupSound},
        },
        {
            .stem = stem::kSetupSfx,
            .name = label::kSfx,
            .picture = "res/screen/setup_sfx.png",
            .entries = 2,
            .beeps = {.accept = {label::kSound}},
            .accept = {{.to = stem::kSetupSound, .name = label::kSfxOk, .act = store_effects},
                       {.to = stem::kSetupSound, .name = label::kSfxOk, .act = store_effects}},
            .cancel = {.to = stem::kSetupSound},
        },
        // Quit: back to the title, or end the program; nothing is saved either way.
        {
            .stem = stem::kMenuQuit,
            .name = label::kQuit,
            .picture = "res/screen/menu_quit.png",
            .entries = 2,
            .beeps = {.accept = {label::kMenuMenu}, .cancel = {label::kQuitMenu, label::kQuitGame}},
            .accept = {{.to = stem::kQuitMenu}, {.to = stem::kQuitGame}},
            .cancel = {.to = stem::kGamemenu},
        },
        {
            .stem = stem::kQuitMenu,
            .name = label::kQuitMenu,
            .picture = "res/screen/menu_quit_title.png",
            .entries = 2,
            .beeps = {.accept = {label::kQuit}},
            .accept = {{.to = stem::kReload, .act = icons_off}, {.to = stem::kMenuQuit}},
            .cancel = {.to = stem::kMenuQuit},
        },
        {
            .stem = stem::kQuitGame,
            .name = label::kQuitGame,
            .picture = "res/screen/menu_quit_game.png",
            .entries = 2,
            .beeps = {.accept = {label::kQuit}},
            .accept = {{.act = hook::quit}, {.to = stem::kMenuQuit}},
            .cancel = {.to = stem::kMenuQuit},
        },
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return table;
}

}  // namespace nubra
