/*
 * Hands its picture and beep names to open, and maps entries 0 to 3 to their screens by table,
 * ignoring other values.
 */
#include "scenes/home/gamemenu_screen.hpp"

namespace nubra {

void GamemenuScreen::enter() {
    open(label::kMenuMenu, "res/screen/home_menu.png", 4, {label::kHome, label::kPlayer},
         {label::kData, label::kMenuSetup, label::kOmakeDex, label::kQuit});
}

void GamemenuScreen::choose(int64_t entry) {
    static constexpr std::string_view targets[] = {stem::kMenuData, stem::kMenuSetup, stem::kOmakeDex, stem::kMenuQuit};
    if (entry >= 0 && entry <= 3) go(targets[entry]);
}

}  // namespace nubra
