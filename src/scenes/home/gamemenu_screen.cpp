#include "scenes/home/gamemenu_screen.hpp"

namespace nubra {

void GamemenuScreen::enter() {
    open("menu_menu", "res/screen/home_menu.png", 4, {"home", "player"}, {"data", "menu_setup", "omake_dex", "quit"});
}

void GamemenuScreen::choose(int64_t entry) {
    static const char* const targets[] = {"scene_menu_data", "scene_menu_setup", "scene_omake_dex", "scene_menu_quit"};
    if (entry >= 0 && entry <= 3) go(targets[entry]);
}

}  // namespace nubra
