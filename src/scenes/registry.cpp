#include "game/game.hpp"
#include "scenes/boot/camera_screen.hpp"
#include "scenes/boot/intro_screen.hpp"
#include "scenes/home/gamemenu_screen.hpp"
#include "scenes/home/gear_screen.hpp"
#include "scenes/home/home_player_screen.hpp"
#include "scenes/home/home_screen.hpp"
#include "scenes/home/info_screen.hpp"
#include "scenes/home/play_screen.hpp"
#include "scenes/placeholder.hpp"

namespace nubra {

void register_scenes(Game& game) {
    game.add<PlaceholderScreen>("scene_placeholder");
    // boot
    game.add<IntroScreen>("scene_intro");
    game.add<CameraScreen>("scene_camera");
    // home
    game.add<HomeScreen>("scene_home");
    game.add<HomePlayerScreen>("scene_home_player");
    game.add<InfoScreen>("scene_info");
    game.add<GearScreen>("scene_gear");
    game.add<PlayScreen>("scene_play");
    game.add<GamemenuScreen>("scene_gamemenu");
}

}  // namespace nubra
