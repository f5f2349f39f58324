#include "scenes/menus.hpp"

namespace nubra {

namespace {
bool full_view(Game& g) {
    g.shell.camera_full();
    return true;
}
bool wide_view(Game& g) {
    g.shell.camera_wide();
    return true;
}
}  // namespace

const MenuTable& boot_menus() {
    static const MenuTable table = {
        // The camera choice after the boot on Android: five positions, of which 1
        // shows the screen alone and 2 the device close up; the others keep the
        // view. The title menu then takes the player as coming straight from the
        // boot, and the cursor starts where the boot left it.
        {
            .stem = stem::kCamera,
            .name = label::kIntro,
            .reset_cursor = When::Never,
            .picture = "res/screen/camera.png",
            .entries = 5,
            .silent_ends = true,
            .left_right = false,
            .accept = {{.to = stem::kMenu},
                       {.to = stem::kMenu, .act = full_view},
                       {.to = stem::kMenu, .act = wide_view},
                       {.to = stem::kMenu},
                       {.to = stem::kMenu}},
        },
    };
    return table;
}

}  // namespace nubra
