#include "scenes/menus.hpp"

#include "scenes/front/sound_switch.hpp"

namespace nubra {

namespace {
bool scale_window(Game& g) {
    g.engine.set_window_scale(int(g.global.Select) + 1);
    return true;
}
}  // namespace

const MenuTable& front_menus() {
    static const MenuTable table = {
        // The title menu: new game, load, settings, extras; cancel asks whether to
        // quit. Only the names the title knows take it over; the boot's "intro" is
        // greeted silently, a game quit to the title (which leaves "load") with
        // the cancel beep.
        {
            .stem = stem::kMenu,
            .name = label::kMenu,
            .write_name = When::Known,
            .reset_cursor = When::Known,
            .picture = "res/screen/title_menu.png",
            .entries = 4,
            .beeps = {.accept = {label::kExit},
                      .cancel = {label::kLoad, label::kSetup, label::kOmake, label::kSlot},
                      .silent = {label::kIntro}},
            .accept = {{.to = stem::kSlot}, {.to = stem::kLoad}, {.to = stem::kSetup}, {.to = stem::kOmake}},
            .cancel = {.to = stem::kExit},
        },
        // Quit the program (at once, nothing saved), or stay.
        {
            .stem = stem::kExit,
            .name = label::kExit,
            .picture = "res/screen/title_exit.png",
            .entries = 2,
            .beeps = {.cancel = {label::kMenu}},
            .accept = {{.act = hook::quit}, {.to = stem::kMenu}},
            .cancel = {.to = stem::kMenu},
        },
        // The device settings: user, sound, device information, window size.
        {
            .stem = stem::kSetup,
            .name = label::kSetup,
            .picture = "res/screen/setup_menu.png",
            .entries = 4,
            .beeps = {.accept = {label::kMenu}, .cancel = {label::kUser, label::kSound, label::kSize, label::kCheck}},
            .accept = {{.to = stem::kUser},
                       {.to = stem::kSound},
                       {.to = stem::kCheck},
                       {.to = stem::kSize, .guard = hook::window_sized}},
            .cancel = {.to = stem::kMenu},
        },
        // The user menu: name, birthday, and two entries to come.
        {
            .stem = stem::kUser,
            .name = label::kUser,
            .picture = "res/screen/setup_user.png",
            .entries = 4,
            .beeps = {.accept = {label::kSetup},
                      .cancel = {label::kUsername, label::kBirthday},
                      .save = {label::kUsernameOk, label::kBirthdayOk}},
            .accept =
                {{.to = stem::kUsername}, {.to = stem::kBday}, {.to = stem::kComingSoon}, {.to = stem::kComingSoon}},
            .cancel = {.to = stem::kSetup},
        },
        // The sound menu: music, effects. A stored switch is greeted like a step
        // forward here.
        {
            .stem = stem::kSound,
            .name = label::kSound,
            .reset_cursor = When::Known,
            .picture = "res/screen/setup_sound.png",
            .entries = 2,
            .beeps = {.accept = {label::kSetup, label::kBgmOk, label::kSfxOk}, .cancel = {label::kBgm, label::kSfx}},
            .accept = {{.to = stem::kBgm}, {.to = stem::kSfx}},
            .cancel = {.to = stem::kSetup},
        },
        // The music and effects switches: on, off.
        {
            .stem = stem::kBgm,
            .name = label::kBgm,
            .reset_cursor = When::Known,
            .picture = "res/screen/setup_bgm.png",
            .entries = 2,
            .beeps = {.accept = {label::kSound}},
            .accept = {{.to = stem::kSound, .name = label::kBgmOk, .act = store_music},
                       {.to = stem::kSound, .name = label::kBgmOk, .act = store_music}},
            .cancel = {.to = stem::kSound},
        },
        {
            .stem = stem::kSfx,
            .name = label::kSfx,
            .reset_cursor = When::Known,
            .picture = "res/screen/setup_sfx.png",
            .entries = 2,
            .beeps = {.accept = {label::kSound}},
            .accept = {{.to = stem::kSound, .name = label::kSfxOk, .act = store_effects},
                       {.to = stem::kSound, .name = label::kSfxOk, .act = store_effects}},
            .cancel = {.to = stem::kSound},
        },
        // The window size: four whole multiples of the device, applied to the
        // running window only. It serves the title's and the in-game settings and
        // keeps the caller's name; cancel goes back with it untouched, so the
        // menu greets it silently.
        {
            .stem = stem::kSize,
            .name = kKeepCaller,
            .picture = "res/screen/setup_size.png",
            .entries = 4,
            .beeps = {.otherwise = Beep::Accept},
            .accept = {{.act = scale_window}, {.act = scale_window}, {.act = scale_window}, {.act = scale_window}},
            .callers = {{.caller = label::kSetup,
                         .accept = {.to = stem::kSetup, .name = label::kSize},
                         .cancel = {.to = stem::kSetup}},
                        {.caller = label::kMenuSetup,
                         .accept = {.to = stem::kMenuSetup, .name = label::kGameSize},
                         .cancel = {.to = stem::kMenuSetup}}},
        },
    };
    return table;
}

}  // namespace nubra
